#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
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

// An object of the toolkit's whose handling of an event runs out of memory.
class RunsOutOfMemory : public QObject {
 public:
  bool event(QEvent*) override { throw std::bad_alloc(); }
};

// Where the toolkit's own handling of an event runs out of memory, the error box tells of it
// once the event is over, and the program goes on.
TEST(ProgramBlock, AnAllocationFailureInTheToolkitIsShownAndTheProgramGoesOn) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        PrepareChild();
        std::_Exit(RunProgram([] {
          RunsOutOfMemory object;
          QEvent event(QEvent::User);
          QCoreApplication::sendEvent(&object, &event);
          std::fprintf(stderr, "event over\n");
          QCoreApplication::processEvents();
          std::fprintf(stderr, "went on\n");
        }));
      },
      testing::ExitedWithCode(0),
      "\nevent over\nbox:unit_tests\\|Out of memory\\.\\|owned\nwent on\n$");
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

// Each of the toolkit's own scale settings would scale the windows a second time or change the
// resolution the layouts are scaled by; the program starts the toolkit without them and keeps
// them for the programs it starts.
TEST(ProgramBlock, ToolkitScaleSettingsAreSetAsideWhileItStarts) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const struct {
    const char* name;
    const char* value;
  } cases[] = {
      {"QT_SCALE_FACTOR", "2"},
      {"QT_SCREEN_SCALE_FACTORS", "3"},
      {"QT_FONT_DPI", "144"},
      {"QT_ENABLE_HIGHDPI_SCALING", "1"},
      {"QT_USE_PHYSICAL_DPI", "1"},
      {"QT_SCALE_FACTOR_ROUNDING_POLICY", "Ceil"},
      {"QT_AUTO_SCREEN_SCALE_FACTOR", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          PrepareChild();
          setenv(c.name, c.value, 1);
          double ratio = 0;
          double dpi = 0;
          std::string kept;
          int code = RunProgram([&] {
            QScreen* screen = QGuiApplication::primaryScreen();
            ratio = screen->devicePixelRatio();
            dpi = screen->logicalDotsPerInchY();
            kept = std::getenv(c.name) ? std::getenv(c.name) : "(none)";
          });
          std::fprintf(stderr, "ratio %g dpi %g %s=%s\n", ratio, dpi, c.name, kept.c_str());
          std::_Exit(code);
        },
        testing::ExitedWithCode(0), std::string("ratio 1 dpi 96 ") + c.name + "=" + c.value)
        << c.name;
  }
}

// Without a display, or on a platform the toolkit cannot start on, the program says so in one
// line and ends with status 1, never by the toolkit's abort. The platform is named as the
// toolkit names it, in any case.
TEST(ProgramBlock, NoDisplayOrPlatformIsOneClearLine) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const struct {
    const char* platform;
    const char* line;
  } cases[] = {
      {nullptr, "unit_tests: cannot open the X display \":9999\"; start it from a desktop session"},
      {"xcb", "unit_tests: cannot open the X display \":9999\"; start it from a desktop session"},
      {"XCB", "unit_tests: cannot open the X display \":9999\"; start it from a desktop session"},
      {"Xcb:nomitshm",
       "unit_tests: cannot open the X display \":9999\"; start it from a desktop session"},
      {"bogus", "unit_tests: the toolkit cannot start on the platform \"bogus\""},
      {"wayland", "unit_tests: the toolkit cannot start on the platform \"wayland\""},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          if (c.platform)
            setenv("QT_QPA_PLATFORM", c.platform, 1);
          else
            unsetenv("QT_QPA_PLATFORM");
          unsetenv("WAYLAND_DISPLAY");
          setenv("DISPLAY", ":9999", 1);
          std::_Exit(RunProgram([] {}));
        },
        testing::ExitedWithCode(1), std::string("^") + c.line + "\n$")
        << (c.platform ? c.platform : "(none)");
  }
}
