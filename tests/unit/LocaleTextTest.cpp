#include <gtest/gtest.h>
#include <langinfo.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "LocaleText.h"
#include "MessageBox.h"
#include "ShellExecute.h"
#include "SystemErrorDescription.h"
#include "TempFolder.h"
#include "TextFile.h"

extern char** environ;

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The C library's Russian description of a missing file, and of a file that is no program.
const char kNoSuchFile[] = "Нет такого файла или каталога";
const char kBadFormat[] = "Ошибка формата выполняемого файла";
const char kNoSuchFileCp1251[] =
    "\xCD\xE5\xF2 \xF2\xE0\xEA\xEE\xE3\xEE \xF4\xE0\xE9\xEB\xE0 \xE8\xEB\xE8 "
    "\xEA\xE0\xF2\xE0\xEB\xEE\xE3\xE0";

// Runs a program to its end; its exit status, or -1.
int RunToEnd(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Runs a test under the Russian locale in the Windows Cyrillic character set, built for the test
// in a folder of its own (LOCPATH), so that nothing of the system's is changed. Its messages
// come from the C library's Russian translations (Debian's libc-l10n).
class CyrillicLocale : public testing::Test {
 protected:
  void SetUp() override {
    const std::string built = folder_.File("ru_RU.CP1251");
    // Warnings about characters the set lacks make localedef end with status 1; -c writes the
    // locale all the same.
    RunToEnd({"localedef", "-c", "-i", "ru_RU", "-f", "CP1251", built});
    ASSERT_TRUE(std::filesystem::is_directory(built))
        << "localedef could not build ru_RU.CP1251 (Debian: install locales)";
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (const char* language = std::getenv("LANGUAGE")) language_ = language;
    unsetenv("LANGUAGE");  // it would choose the messages' language over the locale's
    setenv("LOCPATH", folder_.Path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.CP1251"), nullptr);
    ASSERT_STREQ(nl_langinfo(CODESET), "CP1251");
    // What the C library itself gives: the Russian words in the locale's bytes, not UTF-8.
    ASSERT_EQ(std::string(std::strerror(ENOENT)), kNoSuchFileCp1251)
        << "no Russian messages from the C library (Debian: install libc-l10n)";
  }
  void TearDown() override {
    std::setlocale(LC_ALL, previous_.c_str());
    unsetenv("LOCPATH");
    if (!language_.empty()) setenv("LANGUAGE", language_.c_str(), 1);
    SetMessageBoxHook(nullptr);
  }

  TempFolder folder_;

 private:
  std::string previous_;
  std::string language_;
};

}  // namespace

TEST(LocaleText, ConvertsFromTheNamedCharacterSet) {
  const struct {
    std::string text;
    const char* charset;
    std::string utf8;
  } cases[] = {
      {"\xCD\xE5\xF2 \xF4\xE0\xE9\xEB\xE0", "CP1251", "Нет файла"},
      {"\xA8\xEB\xEA\xE0 \xB8\xEB\xEA\xE0", "CP1251", "Ёлка ёлка"},
      {"No such file or directory", "CP1251", "No such file or directory"},
      {"\xEE\xC5\xD4 \xC6\xC1\xCA\xCC\xC1", "KOI8-R", "Нет файла"},
      {"Нет файла", "UTF-8", "Нет файла"},
      {"", "CP1251", ""},
      // Bytes that are no character of the set each show as one replacement character.
      {"a\x98z", "CP1251", std::string("a") + kReplacement + "z"},
      {"\xD0\xBD\xFF\xD0", "UTF-8", std::string("н") + kReplacement + kReplacement},
      {"\x80 high", "ANSI_X3.4-1968", std::string(kReplacement) + " high"},
      // A character set iconv does not know: the bytes as they are.
      {"\xCD\xE5\xF2", "NO-SUCH-CHARSET", "\xCD\xE5\xF2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CharsetToUtf8(c.text, c.charset), c.utf8)
        << c.charset << " " << testing::PrintToString(c.text);
}

TEST_F(CyrillicLocale, ErrorDescriptionsAreShownInUtf8) {
  EXPECT_EQ(LocaleTextToUtf8(std::strerror(ENOENT)), kNoSuchFile);
  EXPECT_EQ(SystemErrorDescription(ENOENT), kNoSuchFile);

  // The loader's message.
  const std::string missing = folder_.File("2.txt");
  try {
    LoadTextFile(missing, 1024);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message, "Cannot open file \"" + missing + "\". " + kNoSuchFile);
  }

  // The shell's message box, for a file that has the execute bit but is no program.
  std::vector<std::string> boxes;
  SetMessageBoxHook([&boxes](HWND, const std::string& text, const std::string&, UINT) {
    boxes.push_back(text);
    return IDOK;
  });
  const std::string notAProgram = folder_.Write("broken",
                                                "\x7F"
                                                "ELF but no program",
                                                true);
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, notAProgram.c_str(), nullptr, nullptr, SW_RESTORE),
            ERROR_BAD_FORMAT);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Cannot start \"" + notAProgram + "\": " + kBadFormat + ".");
}

// A folder named in the locale's character set, as the user's own files are named, shows in
// the messages by its letters.
TEST_F(CyrillicLocale, PathsInMessagesAreShownInUtf8) {
  const std::string folder = folder_.Folder("\xCF\xE0\xEF\xEA\xE0");  // "Папка" in CP1251
  const std::string shown = folder_.Path() + "/Папка";
  try {
    LoadTextFile(folder + "/2.txt", 1024);
    ADD_FAILURE() << "a missing file loaded";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message, "Cannot open file \"" + shown + "/2.txt\". " + kNoSuchFile);
  }

  std::vector<std::string> boxes, captions;
  SetMessageBoxHook([&](HWND, const std::string& text, const std::string& caption, UINT) {
    boxes.push_back(text);
    captions.push_back(caption);
    return IDOK;
  });
  const std::string notAProgram = folder_.Write("\xCF\xE0\xEF\xEA\xE0/broken", "no program", true);
  EXPECT_EQ(ShellExecuteA(nullptr, nullptr, notAProgram.c_str(), nullptr, nullptr, SW_RESTORE),
            ERROR_BAD_FORMAT);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Cannot start \"" + shown + "/broken\": " + kBadFormat + ".");
  EXPECT_EQ(captions[0], shown + "/broken");
}
