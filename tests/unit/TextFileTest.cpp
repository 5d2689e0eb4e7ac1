#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "Exceptions.h"
#include "TempFolder.h"
#include "TextFile.h"

namespace {

using namespace std::string_literals;

// Runs a test inside a folder and goes back afterwards: the loader resolves bare names there.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingDirectory() { std::filesystem::current_path(previous_); }
  static std::string Current() { return std::filesystem::current_path().string(); }

 private:
  std::filesystem::path previous_;
};

// What a load ends in: its text, or the class and message of what it raised.
struct Outcome {
  std::string text;
  std::string error;
};
Outcome Load(const std::string& name) {
  try {
    return {LoadTextFile(name), ""};
  } catch (const Exception& e) {
    return {"", std::string(e.ClassName()) + ": " + e.Message};
  }
}

std::string OpenError(const std::string& path, const std::string& description) {
  return "EFOpenError: Cannot open file \"" + path + "\". " + description;
}

// The line-break rule spelled out one byte at a time, to hold the fast version against.
std::string ByteByByte(std::string_view in) {
  std::string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\r' || in[i] == '\n') {
      out += "\r\n";
      if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') ++i;
    } else {
      out += in[i];
    }
  }
  return out;
}

// Another process holding a lock on a file until the object goes away.
class LockHolder {
 public:
  LockHolder(const std::string& path, int command, short type) {
    if (pipe(ready_) != 0 || pipe(release_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready_[0]);
      close(release_[1]);
      int fd = open(path.c_str(), type == F_WRLCK ? O_RDWR : O_RDONLY);
      struct flock lock {};
      lock.l_type = type;
      lock.l_whence = SEEK_SET;
      char locked = fd >= 0 && fcntl(fd, command, &lock) == 0 ? 'y' : 'n';
      if (write(ready_[1], &locked, 1) != 1) _exit(1);
      char unused;
      while (read(release_[0], &unused, 1) < 0 && errno == EINTR) {
      }
      _exit(0);
    }
    close(ready_[1]);
    close(release_[0]);
    char locked = 'n';
    locked_ = read(ready_[0], &locked, 1) == 1 && locked == 'y';
  }
  ~LockHolder() {
    close(release_[1]);
    close(ready_[0]);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool Locked() const { return locked_; }

 private:
  int ready_[2] = {-1, -1};
  int release_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool locked_ = false;
};

std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

void MakeSparseFile(const std::string& path, std::size_t size) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  EXPECT_EQ(ftruncate(fd, static_cast<off_t>(size)), 0) << std::strerror(errno);
  close(fd);
}

}  // namespace

TEST(TextFile, LineBreaksBecomeCrLf) {
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"", ""},
      {"no break", "no break"},
      {"a\rb", "a\r\nb"},
      {"a\nb", "a\r\nb"},
      {"a\r\nb", "a\r\nb"},
      {"a\n\rb", "a\r\n\r\nb"},  // LF CR is two breaks
      {"a\r", "a\r\n"},          // a lone CR at the end
      {"a\n", "a\r\n"},
      {"\r\r\n\n\r", "\r\n\r\n\r\n\r\n"},
      {"\n\n", "\r\n\r\n"},
      {"a\0b\nc\0"s, "a\0b\r\nc\0"s},  // NUL and what follows stay
      {"\xC0\xFF\r\x98\x85\n", "\xC0\xFF\r\n\x98\x85\r\n"},
      {"\xEF\xBB\xBFtext\n", "\xEF\xBB\xBFtext\r\n"},  // a byte-order mark is just bytes
      {"\xFF\xFE"
       "a\0\n\0"s,
       "\xFF\xFE"
       "a\0\r\n\0"s},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeLineBreaks(c.bytes), c.text) << c.bytes;
}

TEST(TextFile, LineBreaksAgreeWithTheByteByByteRule) {
  std::mt19937 random(1251);
  const char alphabet[] = {'a', '\r', '\n', '\0', '\xC0', '\x0D', '\x0A'};
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 64, ' ');
    for (char& byte : bytes) byte = alphabet[random() % sizeof alphabet];
    ASSERT_EQ(NormalizeLineBreaks(bytes), ByteByByte(bytes)) << testing::PrintToString(bytes);
  }
}

TEST(TextFile, LoadsTheWholeFileWithCrLfBreaks) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  std::string manyLines, manyLinesCrLf;
  for (int i = 0; i < 200000; ++i) {
    manyLines += "line " + std::to_string(i) + "\n";
    manyLinesCrLf += "line " + std::to_string(i) + "\r\n";
  }
  const struct {
    const char* name;
    std::string bytes, text;
  } cases[] = {
      {"empty.txt", "", ""},
      {"unix.txt", "one\ntwo\n", "one\r\ntwo\r\n"},
      {"mac.txt", "one\rtwo", "one\r\ntwo"},
      {"dos.txt", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
      {"nul.txt", "before\0after\n"s, "before\0after\r\n"s},
      {"bom.txt", "\xEF\xBB\xBF\xCF\xF0\xE8\xE2\xE5\xF2", "\xEF\xBB\xBF\xCF\xF0\xE8\xE2\xE5\xF2"},
      {"large.txt", manyLines, manyLinesCrLf},
      {"large-dos.txt", manyLinesCrLf, manyLinesCrLf},
  };
  for (const auto& c : cases) {
    t.Write(c.name, c.bytes);
    Outcome loaded = Load(c.name);
    EXPECT_EQ(loaded.error, "") << c.name;
    EXPECT_EQ(loaded.text, c.text) << c.name;
  }
  EXPECT_EQ(Load(t.File("unix.txt")).text, "one\r\ntwo\r\n") << "a full path works too";
}

TEST(TextFile, ReadsOnPastTheLengthTheSystemReports) {
  // The system gives this file's length as 0, as for a file that grows while it is read.
  const char* name = "/proc/self/cmdline";
  std::ifstream in(name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  Outcome loaded = Load(name);
  EXPECT_EQ(loaded.error, "");
  EXPECT_EQ(loaded.text, ByteByByte(bytes));
}

TEST(TextFile, EveryLoadReadsTheFileAgain) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  t.Write("2.txt", "first");
  EXPECT_EQ(Load("2.txt").text, "first");
  t.Write("2.txt", "second, longer\n");
  EXPECT_EQ(Load("2.txt").text, "second, longer\r\n");
}

TEST(TextFile, FilesThatCannotBeOpenedNameTheirFullPathAndTheReason) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  const std::string cwd = WorkingDirectory::Current();
  t.Folder("sub");
  t.Write("plain.txt", "text");
  ASSERT_EQ(mkfifo("pipe", 0644), 0) << std::strerror(errno);
  const struct {
    const char* name;
    std::string error;
  } cases[] = {
      {"x.txt", OpenError(cwd + "/x.txt", "No such file or directory")},
      {"nofolder/x.txt", OpenError(cwd + "/nofolder/x.txt", "No such file or directory")},
      {"plain.txt/x", OpenError(cwd + "/plain.txt/x", "Not a directory")},
      {"sub", OpenError(cwd + "/sub", "Is a directory")},
      {"pipe", OpenError(cwd + "/pipe", "Permission denied")},  // no writer: refused, not awaited
      {"/dev/null", OpenError("/dev/null", "Permission denied")},
  };
  alarm(60);  // a load that waits for a writer would hang the run: end it instead
  for (const auto& c : cases) EXPECT_EQ(Load(c.name).error, c.error) << c.name;
  alarm(0);
  EXPECT_FALSE(std::filesystem::exists("x.txt")) << "opening never creates the file";
}

TEST(TextFile, FileWithoutReadPermissionIsDenied) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  t.Write("secret.txt", "text");
  ASSERT_EQ(chmod("secret.txt", 0), 0);
  int fd = open("secret.txt", O_RDONLY);
  if (fd >= 0) {
    close(fd);
    GTEST_SKIP() << "this user reads files whatever their mode (root), so nothing is denied";
  }
  EXPECT_EQ(Load("secret.txt").error,
            OpenError(WorkingDirectory::Current() + "/secret.txt", "Permission denied"));
}

TEST(TextFile, AnotherProgramsWriteLockIsASharingViolationAndItsReadLockIsNot) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  t.Write("2.txt", "shared\n");
  const std::string sharing =
      OpenError(WorkingDirectory::Current() + "/2.txt",
                "The file is in use by another program (sharing violation)");
  const struct {
    const char* lock;
    int command;
    short type;
    std::string error;
  } cases[] = {
      {"POSIX write lock", F_SETLK, F_WRLCK, sharing},
      {"open-file write lock", F_OFD_SETLK, F_WRLCK, sharing},
      {"POSIX read lock", F_SETLK, F_RDLCK, ""},
      {"open-file read lock", F_OFD_SETLK, F_RDLCK, ""},
  };
  for (const auto& c : cases) {
    LockHolder holder(t.File("2.txt"), c.command, c.type);
    ASSERT_TRUE(holder.Locked()) << c.lock;
    Outcome loaded = Load("2.txt");
    EXPECT_EQ(loaded.error, c.error) << c.lock;
    EXPECT_EQ(loaded.text, c.error.empty() ? "shared\r\n" : "") << c.lock;
  }
  EXPECT_EQ(Load("2.txt").text, "shared\r\n") << "the lock ends with its holder";
}

TEST(TextFile, TextsBeyondTheCapacityAreRefused) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  const std::string refused = "EInvalidOperation: Text exceeds memo capacity";

  MakeSparseFile("huge.txt", kMemoCapacity + 1);
  EXPECT_EQ(Load("huge.txt").error, refused);

  MakeSparseFile("full.txt", kMemoCapacity);
  Outcome full = Load("full.txt");
  EXPECT_EQ(full.error, "");
  EXPECT_EQ(full.text.size(), kMemoCapacity);
  EXPECT_EQ(full.text.find_first_not_of('\0'), std::string::npos);

  // Within the capacity on disk, beyond it once every LF has become CR LF.
  t.Write("breaks.txt", std::string(kMemoCapacity / 2 + 1, '\n'));
  EXPECT_EQ(Load("breaks.txt").error, refused);
}

TEST(TextFile, EveryLoadClosesItsFile) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  t.Write("2.txt", "text\n");
  t.Folder("sub");
  ASSERT_EQ(mkfifo("pipe", 0644), 0) << std::strerror(errno);
  MakeSparseFile("huge.txt", kMemoCapacity + 1);
  const std::size_t before = OpenDescriptors();
  for (const char* name : {"2.txt", "sub", "pipe", "huge.txt", "missing.txt"}) {
    Load(name);
    EXPECT_EQ(OpenDescriptors(), before) << name;
  }
  LockHolder writer(t.File("2.txt"), F_SETLK, F_WRLCK);
  EXPECT_TRUE(writer.Locked()) << "the loader's read lock outlived the load";
}

TEST(TextFile, NamesAreExpandedAgainstTheWorkingDirectory) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  const std::string cwd = WorkingDirectory::Current();
  const struct {
    const char* name;
    std::string expanded;
  } cases[] = {
      {"2.txt", cwd + "/2.txt"},
      {"sub/../2.txt", cwd + "/sub/../2.txt"},
      {"./2.txt", cwd + "/./2.txt"},
      {"/etc/2.txt", "/etc/2.txt"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandFileName(c.name), c.expanded) << c.name;

  WorkingDirectory root("/");
  EXPECT_EQ(ExpandFileName("2.txt"), "/2.txt");
}

TEST(TextFile, ErrorDescriptionsEndWithoutBlanksOrPeriods) {
  const struct {
    std::string text, trimmed;
  } cases[] = {
      {"Access is denied.\r\n", "Access is denied"},
      {"Done . . .  ", "Done"},
      {"tab\t\x7F\x01.", "tab"},
      {"ends\0"s, "ends"},
      {"keeps. inner. periods", "keeps. inner. periods"},
      {"\xCE\xF2\xEA\xE0\xE7\xE0\xED\xEE.", "\xCE\xF2\xEA\xE0\xE7\xE0\xED\xEE"},  // ANSI letters
      {"... \n", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TrimDescriptionEnd(c.text), c.trimmed) << testing::PrintToString(c.text);

  EXPECT_EQ(SystemErrorDescription(ENOENT), "No such file or directory");
  EXPECT_EQ(SystemErrorDescription(EACCES), "Permission denied");
  for (int error = 0; error < 140; ++error) {
    std::string description = SystemErrorDescription(error);
    ASSERT_FALSE(description.empty()) << error;
    EXPECT_EQ(description, TrimDescriptionEnd(description)) << error;
    EXPECT_EQ(std::string(std::strerror(error)).rfind(description, 0), 0u) << error;
  }
}
