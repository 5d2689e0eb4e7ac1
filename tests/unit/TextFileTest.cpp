#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "Exceptions.h"
#include "LineBreaks.h"
#include "MemoText.h"
#include "ReadOnlySharing.h"
#include "TempFolder.h"
#include "TextFile.h"
#include "WorkingDirectory.h"

namespace {

using namespace std::string_literals;

// What a load ends in: its text, or the class and message of what it raised.
struct Outcome {
  std::string text;
  std::string error;
};
Outcome Load(const std::string& name, std::size_t capacity = kMemoCapacity) {
  try {
    return {LoadTextFile(name, capacity), ""};
  } catch (const Exception& e) {
    return {"", std::string(e.ClassName()) + ": " + e.Message};
  }
}

// Runs `work` in a child process as the user and group "nobody" and returns what it returned,
// or why it could not run.
template <class Work>
std::string AsUnprivilegedUser(Work work) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe: "s + std::strerror(errno);
  pid_t child = fork();
  if (child < 0) return "cannot fork: "s + std::strerror(errno);
  if (child == 0) {
    close(channel[0]);
    const uid_t nobody = 65534;
    std::string result;
    if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
      result = "cannot become nobody: "s + std::strerror(errno);
    else
      result = work();
    (void)!write(channel[1], result.data(), result.size());
    _exit(0);
  }
  close(channel[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed: " + result;
  return result;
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

// How another program holds a file: opened for reading, writing or both, with a lock or none.
struct Hold {
  const char* what;
  int access;  // O_RDONLY, O_WRONLY or O_RDWR
  enum Lock { kNoLock, kFlock, kFcntl } lock;
  int command;  // for kFcntl: F_SETLK or F_OFD_SETLK
  short type;   // for kFcntl: F_RDLCK or F_WRLCK
};

// Another process holding a file as `hold` says until the object goes away.
class Holder {
 public:
  Holder(const std::string& path, const Hold& hold) {
    if (pipe(ready_) != 0 || pipe(release_) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready_[0]);
      close(release_[1]);
      int fd = open(path.c_str(), hold.access);
      bool held = fd >= 0;
      if (held && hold.lock == Hold::kFlock) held = flock(fd, LOCK_EX | LOCK_NB) == 0;
      if (held && hold.lock == Hold::kFcntl) {
        struct flock lock {};
        lock.l_type = hold.type;
        lock.l_whence = SEEK_SET;
        held = fcntl(fd, hold.command, &lock) == 0;
      }
      char answer = held ? 'y' : 'n';
      if (write(ready_[1], &answer, 1) != 1) _exit(1);
      char unused;
      while (read(release_[0], &unused, 1) < 0 && errno == EINTR) {
      }
      _exit(0);
    }
    close(ready_[1]);
    close(release_[0]);
    char answer = 'n';
    holding_ = read(ready_[0], &answer, 1) == 1 && answer == 'y';
  }
  ~Holder() {
    close(release_[1]);
    close(ready_[0]);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool Holding() const { return holding_; }

 private:
  int ready_[2] = {-1, -1};
  int release_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool holding_ = false;
};

const Hold kWriteLockHold = {"POSIX write lock", O_RDWR, Hold::kFcntl, F_SETLK, F_WRLCK};

// Loads `path` in a child process that runs as another user, who neither owns the file nor may
// take a lease on another's. Only root can become another user.
Outcome LoadAsAnotherUser(const std::string& path) {
  constexpr uid_t kNobody = 65534;
  int result[2];
  if (pipe(result) != 0) return {"", "no pipe"};
  pid_t child = fork();
  if (child == 0) {
    close(result[0]);
    Outcome loaded{"", "could not become another user"};
    if (setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
        setresuid(kNobody, kNobody, kNobody) == 0)
      loaded = Load(path);
    std::string message = loaded.error + '\n' + loaded.text;
    _exit(write(result[1], message.data(), message.size()) == static_cast<ssize_t>(message.size())
              ? 0
              : 1);
  }
  close(result[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = read(result[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    message.append(buffer, static_cast<std::size_t>(n));
  }
  close(result[0]);
  waitpid(child, nullptr, 0);
  std::size_t split = message.find('\n');
  if (split == std::string::npos) return {"", "the child said nothing"};
  return {message.substr(split + 1), message.substr(0, split)};
}

// The bytes that read() has handed this process so far.
std::size_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::size_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

std::size_t OpenDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

// Makes the file `size` bytes long, what it held kept and the rest a hole that reads as NULs.
void MakeSparseFile(const std::string& path, std::size_t size) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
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
      {"nul.txt", "before\0after\n"s, "before"},  // the text ends at a NUL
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
  // The system gives these files' length as 0, as for a file that grows while it is read.
  for (const char* name : {"/proc/self/limits", "/proc/self/cmdline"}) {
    std::ifstream in(name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));  // the program's name, in cmdline
    ASSERT_FALSE(bytes.empty()) << name;
    Outcome loaded = Load(name);
    EXPECT_EQ(loaded.error, "") << name;
    EXPECT_EQ(loaded.text, ByteByByte(bytes)) << name;
  }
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
  const std::string denied =
      OpenError(WorkingDirectory::Current() + "/secret.txt", "Permission denied");
  if (geteuid() != 0) {
    EXPECT_EQ(Load("secret.txt").error, denied);
    return;
  }
  // Root reads files whatever their mode: the load runs as an ordinary user instead, who may
  // pass through the folder but not read the file.
  ASSERT_EQ(chmod(t.Path().c_str(), 0755), 0);
  EXPECT_EQ(AsUnprivilegedUser([] { return Load("secret.txt").error; }), denied);
}

// Every way another program may hold "2.txt", and what a load then ends in: for the file's owner,
// who sees through a read lease whether the file is open for writing anywhere, and for another
// user, who sees write locks only.
const struct {
  Hold hold;
  bool refusedToOwner, refusedToOthers;
} kHolds[] = {
    {{"open for writing, no lock", O_WRONLY, Hold::kNoLock, 0, 0}, true, false},
    {{"open for reading and writing, no lock", O_RDWR, Hold::kNoLock, 0, 0}, true, false},
    {{"open for writing, flock", O_WRONLY, Hold::kFlock, 0, 0}, true, false},
    {kWriteLockHold, true, true},
    {{"open-file write lock", O_RDWR, Hold::kFcntl, F_OFD_SETLK, F_WRLCK}, true, true},
    {{"open for reading only", O_RDONLY, Hold::kNoLock, 0, 0}, false, false},
    {{"open for reading only, flock", O_RDONLY, Hold::kFlock, 0, 0}, false, false},
    {{"POSIX read lock", O_RDONLY, Hold::kFcntl, F_SETLK, F_RDLCK}, false, false},
    {{"open-file read lock", O_RDONLY, Hold::kFcntl, F_OFD_SETLK, F_RDLCK}, false, false},
};

const char kSharingViolation[] = "The file is in use by another program (sharing violation)";

TEST(TextFile, AFileHeldOpenForWritingIsASharingViolationToItsOwner) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  t.Write("2.txt", "shared\n");
  const std::string sharing = OpenError(WorkingDirectory::Current() + "/2.txt", kSharingViolation);
  for (const auto& c : kHolds) {
    Holder holder(t.File("2.txt"), c.hold);
    ASSERT_TRUE(holder.Holding()) << c.hold.what;
    Outcome loaded = Load("2.txt");
    EXPECT_EQ(loaded.error, c.refusedToOwner ? sharing : "") << c.hold.what;
    EXPECT_EQ(loaded.text, c.refusedToOwner ? "" : "shared\r\n") << c.hold.what;
  }
  EXPECT_EQ(Load("2.txt").text, "shared\r\n") << "the hold ends with its holder";
}

TEST(TextFile, ToAnotherUserOnlyAWriteLockIsASharingViolation) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can load a file as another user";
  TempFolder t;
  ASSERT_EQ(chmod(t.Path().c_str(), 0755), 0);
  const std::string path = t.Write("2.txt", "shared\n");  // root's, readable by all
  const std::string sharing = OpenError(path, kSharingViolation);
  Outcome alone = LoadAsAnotherUser(path);
  ASSERT_EQ(alone.error, "");
  EXPECT_EQ(alone.text, "shared\r\n");
  for (const auto& c : kHolds) {
    Holder holder(path, c.hold);
    ASSERT_TRUE(holder.Holding()) << c.hold.what;
    Outcome loaded = LoadAsAnotherUser(path);
    EXPECT_EQ(loaded.error, c.refusedToOthers ? sharing : "") << c.hold.what;
    EXPECT_EQ(loaded.text, c.refusedToOthers ? "" : "shared\r\n") << c.hold.what;
  }
}

TEST(TextFile, AWriterWaitsForTheReaderAndDoesNotEndIt) {
  TempFolder t;
  const std::string path = t.Write("2.txt", "shared\n");
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  int opened[2];
  ASSERT_EQ(pipe2(opened, O_CLOEXEC), 0);
  pid_t writer = -1;
  {
    ReadOnlySharing sharing(fd);
    ASSERT_TRUE(sharing.Granted());
    ASSERT_TRUE(sharing.Leased()) << "this file system gives no leases";
    writer = fork();
    if (writer == 0) {
      int w = open(path.c_str(), O_WRONLY);
      _exit(w >= 0 && write(opened[1], "o", 1) == 1 ? 0 : 1);
    }
    // Once the writer's open has broken the lease, the writer waits in it.
    while (fcntl(fd, F_GETLEASE) == F_RDLCK) usleep(1000);
    ASSERT_EQ(fcntl(opened[0], F_SETFL, O_NONBLOCK), 0);
    char got;
    EXPECT_EQ(read(opened[0], &got, 1), -1) << "the writer opened the file under the lease";
    EXPECT_EQ(errno, EAGAIN);
  }  // the lease is given back; had the break been signalled with SIGIO, this process were gone
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer never opened the file";
  close(opened[0]);
  close(opened[1]);
  close(fd);
}

const char kCapacityExceeded[] = "EInvalidOperation: Text exceeds memo capacity";

// The capacity's edges are tried at small capacities, so that the files stay small: one below the
// 64 KiB the loader reads at a time past the length the file announced, one of several such reads
// and a part. The text box's own capacity is tried once, at full size.
const std::size_t kSmallCapacities[] = {1000, 3 * 65536 + 6};

TEST(TextFile, TextsBeyondTheCapacityAreRefused) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  for (std::size_t capacity : kSmallCapacities) {
    const struct {
      const char* name;
      std::string bytes;
      std::size_t textSize;  // 0 where refused
    } cases[] = {
        {"full.txt", std::string(capacity, 'a'), capacity},
        {"over.txt", std::string(capacity + 1, 'a'), 0},
        {"breaks-full.txt", std::string(capacity / 2, '\n'), capacity},
        // Within the capacity on disk, beyond it once every LF has become CR LF.
        {"breaks-over.txt", std::string(capacity / 2 + 1, '\n'), 0},
    };
    for (const auto& c : cases) {
      t.Write(c.name, c.bytes);
      Outcome loaded = Load(c.name, capacity);
      EXPECT_EQ(loaded.error, c.textSize ? "" : kCapacityExceeded) << c.name << " at " << capacity;
      EXPECT_EQ(loaded.text, NormalizeLineBreaks(c.textSize ? c.bytes : ""))
          << c.name << " at " << capacity;
    }
  }
}

TEST(TextFile, TheTextBoxCapacityHoldsAFileOfThatSizeAndNoMore) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  {
    std::ofstream file("huge.txt", std::ios::binary);  // a block at a time: no 64 MiB string
    const std::string block(1 << 20, 'a');
    for (std::size_t left = kMemoCapacity + 1, n; left > 0; left -= n) {
      n = std::min(left, block.size());
      file.write(block.data(), static_cast<std::streamsize>(n));
    }
  }
  EXPECT_EQ(Load("huge.txt").error, kCapacityExceeded);
  ASSERT_EQ(truncate("huge.txt", kMemoCapacity), 0) << std::strerror(errno);
  Outcome full = Load("huge.txt");
  EXPECT_EQ(full.error, "");
  EXPECT_EQ(full.text.size(), kMemoCapacity);
  EXPECT_EQ(full.text.find_first_not_of('a'), std::string::npos);
}

TEST(TextFile, TheTextEndsAtTheFirstNulWhateverFollowsIt) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  const std::size_t terabyte = std::size_t{1} << 40;

  t.Write("short.txt", "short\0"s);
  MakeSparseFile("short.txt", terabyte);  // "short", a NUL and a terabyte of NULs
  for (std::size_t capacity : kSmallCapacities) {
    t.Write("full.txt", std::string(capacity, 'a') + '\0' + std::string(1000, 'b'));
    t.Write("over.txt", std::string(capacity + 1, 'a') + '\0');
    t.Write("breaks.txt", std::string(capacity / 2, '\n') + '\0' + std::string(1000, '\n'));
    const struct {
      const char* name;
      std::size_t textSize;
      std::string error;
    } cases[] = {
        {"short.txt", 5, ""},
        {"full.txt", capacity, ""},
        {"over.txt", 0, kCapacityExceeded},
        {"breaks.txt", capacity, ""},  // CR LF for each LF before the NUL fills it exactly
    };
    for (const auto& c : cases) {
      Outcome loaded = Load(c.name, capacity);
      EXPECT_EQ(loaded.error, c.error) << c.name << " at " << capacity;
      EXPECT_EQ(loaded.text.size(), c.textSize) << c.name << " at " << capacity;
      EXPECT_EQ(loaded.text.find('\0'), std::string::npos) << c.name << " at " << capacity;
    }
  }
  EXPECT_EQ(Load("short.txt").text, "short");

  // Nothing after the NUL is read: of the terabyte, less than one capacity's worth.
  MakeSparseFile("empty.txt", terabyte);
  const std::size_t before = BytesRead();
  EXPECT_EQ(Load("empty.txt").text, "");
  EXPECT_LT(BytesRead() - before, kMemoCapacity);
}

TEST(TextFile, EveryLoadClosesItsFile) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  t.Write("2.txt", "text\n");
  t.Folder("sub");
  ASSERT_EQ(mkfifo("pipe", 0644), 0) << std::strerror(errno);
  const std::size_t capacity = kSmallCapacities[0];
  t.Write("huge.txt", std::string(capacity + 1, 'a'));
  const std::size_t before = OpenDescriptors();
  for (const char* name : {"2.txt", "sub", "pipe", "huge.txt", "missing.txt"}) {
    Load(name, capacity);
    EXPECT_EQ(OpenDescriptors(), before) << name;
  }
  Holder writer(t.File("2.txt"), kWriteLockHold);
  EXPECT_TRUE(writer.Holding()) << "the loader's read lock outlived the load";
}
