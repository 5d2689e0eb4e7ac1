#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "Exceptions.h"
#include "MessageBox.h"
#include "Program.h"
#include "TApplication.h"

namespace {

// Each case runs the program frame in a process of its own, headless, with message boxes written
// to standard error ("caption|text", CR shown as <CR>) instead of shown.
void PrepareChild() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  SetMessageBoxHook([](HWND, const std::string& text, const std::string& caption, UINT type) {
    std::string shown;
    for (char c : text) shown += c == '\r' ? std::string("<CR>") : std::string(1, c);
    std::fprintf(stderr, "box:%s|%s|%s\n", caption.c_str(), shown.c_str(),
                 (type & MB_TASKMODAL) ? "taskmodal" : "owned");
    return IDOK;
  });
}

}  // namespace

TEST(ProgramBlock, EscapingExceptionShowsTheSystemErrorBoxAndEndsWithOne) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        PrepareChild();
        std::_Exit(RunProgram([] { throw EReadError("Layout \"x\" not found"); }));
      },
      testing::ExitedWithCode(1),
      "box:Application Error\\|Exception EReadError in module unit_tests at [0-9A-F]{8}\\.<CR>\n"
      "Layout \"x\" not found\\.<CR>\n\\|taskmodal");
}

// An allocation failure is named as the class library names it, not by the runtime's type name.
TEST(ProgramBlock, EscapingAllocationFailureSaysOutOfMemory) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        PrepareChild();
        std::_Exit(RunProgram([] { throw std::bad_alloc(); }));
      },
      testing::ExitedWithCode(1),
      "box:Application Error\\|Exception EOutOfMemory in module unit_tests at [0-9A-F]{8}\\.<CR>\n"
      "Out of memory\\.<CR>\n\\|taskmodal");
}

TEST(ProgramBlock, NormalEndIsZeroAndTheShowCommandIsTakenOnce) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        PrepareChild();
        setenv("SHOW_COMMAND", "7", 1);
        unsetenv("QT_ENABLE_HIGHDPI_SCALING");
        int seen = -1;
        bool toolkitSettingsKept = true;
        int code = RunProgram([&] {
          seen = Application->ShowCommand;
          // What the toolkit was told at its start is not passed on to the programs started.
          toolkitSettingsKept = !std::getenv("QT_ENABLE_HIGHDPI_SCALING") &&
                                std::string(std::getenv("QT_QPA_PLATFORM")) == "offscreen";
        });
        // The programs this one starts do not inherit the show command either.
        std::_Exit(
            code == 0 && seen == 7 && toolkitSettingsKept && !std::getenv("SHOW_COMMAND") ? 0 : 3);
      },
      testing::ExitedWithCode(0), "");
}

TEST(ProgramBlock, NoDisplayIsOneClearLine) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        unsetenv("QT_QPA_PLATFORM");
        setenv("DISPLAY", ":9999", 1);
        std::_Exit(RunProgram([] {}));
      },
      testing::ExitedWithCode(1), "^unit_tests: cannot open the X display \":9999\"");
}
