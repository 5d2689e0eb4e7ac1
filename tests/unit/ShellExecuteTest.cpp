#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "ChildProcesses.h"
#include "MessageBox.h"
#include "ShellExecute.h"
#include "TempFolder.h"
#include "WorkerThread.h"

namespace {

// A stand-in program: writes "name [argument]... show=N" to $RECORD, whole or not at all.
const char* kStandIn = R"sh(#!/bin/sh
{ printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done
  printf ' show=%s\n' "$SHOW_COMMAND"; } > "$RECORD.part"
exec /bin/mv "$RECORD.part" "$RECORD"
)sh";
// One that then keeps running, as a started program does.
const char* kResident = R"sh(#!/bin/sh
{ printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done
  printf ' show=%s\n' "$SHOW_COMMAND"; } > "$RECORD.part"
/bin/mv "$RECORD.part" "$RECORD"
exec /bin/sleep 600
)sh";

void Replace(std::string& text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// An environment variable set for one test and put back afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The package's working folder as a copy from a disc leaves it, with the search path's folders:
//   work/   start.exe, quillet, resident (programs; the last keeps running); zandle, Virektan.exe
//   (execute bit lost);
//           broken (names an interpreter that is not there); glombary/, wendrel/ (folders);
//           notes.txt (a document)
//   bin/    iexplore, morvish (programs)       opener/   xdg-open (the desktop's opener)
class ShellExecute : public testing::Test {
 protected:
  void SetUp() override {
    work = t.Folder("work");
    t.Folder("bin");
    t.Folder("opener");
    t.Folder("empty");
    t.Write("work/start.exe", kStandIn, true);
    t.Write("work/quillet", kStandIn, true);
    t.Write("work/zandle", kStandIn);
    t.Write("work/Virektan.exe", kStandIn);
    t.Write("work/resident", kResident, true);
    t.Write("work/broken", "#!/nonexistent/interpreter\n", true);
    t.Folder("work/glombary");
    t.Folder("work/wendrel");
    t.Write("work/notes.txt", "text");
    t.Write("bin/iexplore", kStandIn, true);
    t.Write("bin/morvish", kStandIn, true);
    t.Write("opener/xdg-open", kStandIn, true);
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    saved = buffer;
    ASSERT_EQ(chdir(work.c_str()), 0);
    SetMessageBoxHook(
        [this](HWND owner, const std::string& text, const std::string& caption, UINT type) {
          boxes.push_back({owner, text, caption, type});
          return IDOK;
        });
  }
  void TearDown() override {
    SetMessageBoxHook(nullptr);
    SetThreadCreationHook(nullptr);
    EXPECT_EQ(chdir(saved.c_str()), 0);
  }

  struct Box {
    HWND owner;
    std::string text, caption;
    UINT type;
  };
  TempFolder t;
  std::string work, saved;
  std::vector<Box> boxes;
};

const HWND kOwner = reinterpret_cast<HWND>(0x5150);
constexpr HINSTANCE kStarted = 33;  // any result above 32

}  // namespace

TEST_F(ShellExecute, WhatEachLaunchDoesAndShows) {
  const struct {
    const char* what;
    const char* operation;
    const char* file;
    const char* parameters;
    const char* path;  // the search path, as folders of the sandbox
    bool refuseThreads;
    HINSTANCE result;
    const char* box;  // the shell's message, "" for none
    const char* ran;  // what the stand-ins recorded, "" for nothing
  } cases[] = {
      {"in the working directory", nullptr, "start.exe", nullptr, "bin:opener", false, kStarted, "",
       "start.exe show=9"},
      {"on the search path", nullptr, "iexplore", "https://example.org/a b;c", "bin:opener", false,
       kStarted, "", "iexplore [https://example.org/a b;c] show=9"},
      {"\".exe\" dropped, working directory", "open", "quillet.exe", nullptr, "bin", false,
       kStarted, "", "quillet show=9"},
      {"\".exe\" dropped, search path", nullptr, "morvish.exe", nullptr, "bin", false, kStarted, "",
       "morvish show=9"},
      {"not found", nullptr, "tresmod.exe", nullptr, "bin:opener", false, SE_ERR_FNF,
       "Cannot find \"tresmod.exe\". Make sure the name is typed correctly, then try again.", ""},
      {"execute bit lost, found by dropping \".exe\"", nullptr, "zandle.exe", nullptr, "bin:opener",
       false, SE_ERR_ACCESSDENIED, "Cannot start \"zandle.exe\": Permission denied.", ""},
      {"execute bit lost, literal name", nullptr, "Virektan.exe", nullptr, "bin:opener", false,
       SE_ERR_ACCESSDENIED, "Cannot start \"Virektan.exe\": Permission denied.", ""},
      {"a folder under the name without \".exe\"", nullptr, "glombary.exe", nullptr, "bin:opener",
       false, SE_ERR_FNF,
       "Cannot find \"glombary.exe\". Make sure the name is typed correctly, then try again.", ""},
      {"interpreter missing", nullptr, "broken.exe", nullptr, "bin:opener", false, ERROR_BAD_FORMAT,
       "Cannot start \"broken.exe\": its interpreter cannot be found.", ""},
      {"a folder goes to the opener", nullptr, "wendrel", nullptr, "bin:opener", false, kStarted,
       "", "xdg-open [$WORK/wendrel] show=9"},
      {"a document goes to the opener", nullptr, "notes.txt", nullptr, "opener", false, kStarted,
       "", "xdg-open [$WORK/notes.txt] show=9"},
      {"a folder with no opener", nullptr, "wendrel", nullptr, "bin:empty", false, SE_ERR_NOASSOC,
       "No program is set up to open \"wendrel\".", ""},
      {"no browser program: the default browser", nullptr, "iexplore", "https://example.org/",
       "opener", false, kStarted, "", "xdg-open [https://example.org/] show=9"},
      {"no browser and no opener", nullptr, "iexplore", "https://example.org/", "empty", false,
       SE_ERR_NOASSOC, "No program is set up to open \"iexplore\".", ""},
      {"an operation other than open", "print", "start.exe", nullptr, "bin:opener", false,
       SE_ERR_NOASSOC, "No program is set up to open \"start.exe\".", ""},
      // Last, since nothing collects this program until the next start.
      {"no thread to be had", nullptr, "resident.exe", nullptr, "bin", true, kStarted, "",
       "resident show=9"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path;
    std::stringstream folders(c.path);
    for (std::string f; std::getline(folders, f, ':');) {
      if (!path.empty()) path += ':';
      path += t.File(f);
    }
    ScopedVariable searchPath("PATH", path);
    const std::string record = t.File("record-" + std::to_string(++n));
    ScopedVariable recordTo("RECORD", record);
    // With none of the earlier programs left, no thread is waiting: this start asks for one.
    ASSERT_TRUE(Eventually([] { return OurChildren().empty(); }));
    int threadsAsked = 0;
    SetThreadCreationHook([&] { return ++threadsAsked, !c.refuseThreads; });
    boxes.clear();

    HINSTANCE result =
        ShellExecuteA(kOwner, c.operation, c.file, c.parameters, nullptr, SW_RESTORE);

    // A program that ends at once may be collected before a thread is needed.
    EXPECT_LE(threadsAsked, 1);
    if (c.refuseThreads) {
      EXPECT_EQ(threadsAsked, 1);
    }
    if (c.result == kStarted) {
      EXPECT_GT(result, 32);
    } else {
      EXPECT_EQ(result, c.result);
    }
    if (*c.box) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.box);
      EXPECT_EQ(boxes[0].caption, c.file);
      EXPECT_EQ(boxes[0].owner, kOwner);
      EXPECT_EQ(boxes[0].type, MB_OK | MB_ICONERROR);
    } else {
      EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    }
    std::string ran = c.ran;
    Replace(ran, "$WORK", work);
    if (!ran.empty())
      EXPECT_EQ(WaitForFile(record), ran + "\n");
    else
      EXPECT_FALSE(std::ifstream(record)) << "something ran";
  }
  // The program started without a thread is collected once it ends and a thread can be had.
  SetThreadCreationHook(nullptr);
  std::vector<ChildProcess> left = OurChildren();
  ASSERT_EQ(left.size(), 1u);
  kill(left[0].pid, SIGKILL);
  ScopedVariable recordTo("RECORD", t.File("record-last"));
  EXPECT_GT(ShellExecuteA(kOwner, nullptr, "start.exe", nullptr, nullptr, SW_RESTORE), 32);
  EXPECT_TRUE(Eventually([] { return OurChildren().empty(); })) << "a program was not collected";
}
