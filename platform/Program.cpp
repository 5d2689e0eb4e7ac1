#include "Program.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "ApplicationTitle.h"
#include "ErrorText.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "ProgramIcon.h"
#include "ProgramPaths.h"
#include "ShellExecute.h"
#include "StandardDescriptors.h"
#include "TApplication.h"
#include "TextFace.h"
#include "toolkit/DisplayLoss.h"
#include "toolkit/ToolkitFont.h"

namespace {

// The toolkit keeps references to these for its whole life; no user argument reaches it.
int toolkitArgc = 1;
std::string toolkitProgram;
char* toolkitArgv[] = {nullptr, nullptr};

// Made and freed by ClassLibrary, never by static destruction: when the display is lost the
// toolkit calls exit() from inside its own event loop.
QApplication* toolkit = nullptr;

bool UsesX11() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  return !platform || !*platform || std::strncmp(platform, "xcb", 3) == 0;
}

// Checks that an X server answers and shows enough colours, and says in one line what is wrong
// when it does not: without a server the toolkit would abort, and on a display of 256 colours or
// fewer the windows would map and stay black. The probe connection stays open until the toolkit
// has its own, so that a server with no other client does not reset in between.
class DisplayProbe {
 public:
  DisplayProbe() {
    if (!UsesX11()) return;
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    ok_ = !xcb_connection_has_error(connection_);
    if (!ok_) return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    if (screens.rem) depth_ = screens.data->root_depth;
  }
  ~DisplayProbe() {
    if (connection_) xcb_disconnect(connection_);
  }
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;

  bool Usable(const std::string& title) const {
    const char* display = std::getenv("DISPLAY");
    if (!ok_) {
      std::fprintf(stderr,
                   "%s: cannot open the X display \"%s\"; start it from a desktop session\n",
                   title.c_str(), display ? display : "");
      return false;
    }
    if (depth_ <= kFewestColourBits) {
      std::fprintf(stderr,
                   "%s: the X display \"%s\" shows 256 colours or fewer (a depth of %d bits); "
                   "the programs need a colour depth of more than 8 bits\n",
                   title.c_str(), display ? display : "", depth_);
      return false;
    }
    return true;
  }

 private:
  static constexpr int kFewestColourBits = 8;  // 256 colours
  xcb_connection_t* connection_ = nullptr;
  bool ok_ = true;
  int depth_ = 24;
};

// An environment variable set, or with no value set aside, for the toolkit's start-up only, so
// that the programs we start find it as this one found it.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    if (old) old_ = old;
    had_ = old != nullptr;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// The caches of toolkit objects, emptied while the toolkit lives.
void ReleaseToolkitCaches() {
  TextFace::ReleaseAll();
  ReleaseToolkitFonts();
}

int ReadShowCommand() {
  const char* value = std::getenv(kShowCommandVariable);
  int command = value ? std::atoi(value) : SW_SHOWDEFAULT;
  unsetenv(kShowCommandVariable);  // it was meant for this program, not for the ones it starts
  return command;
}

// The toolkit's own scale settings. The layouts scale themselves by the window font's text
// height; the toolkit must not scale them again, nor take its resolution from anywhere but the
// screen (on X11 the Xft.dpi resource), whatever the user's environment asks of other programs.
const char* const kToolkitScaleVariables[] = {
    "QT_SCALE_FACTOR",       "QT_SCREEN_SCALE_FACTORS",         "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_DEVICE_PIXEL_RATIO", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
    "QT_USE_PHYSICAL_DPI",   "QT_DPI_ADJUSTMENT_POLICY",        "QT_WIDGETS_HIGHDPI_DOWNSCALE",
};

}  // namespace

ClassLibrary::ClassLibrary() {
  // The toolkit reads these only while it starts.
  ScopedVariable noScaling("QT_ENABLE_HIGHDPI_SCALING", "0");
  std::deque<ScopedVariable> setAside;  // a deque keeps its elements in place as it grows
  for (const char* name : kToolkitScaleVariables) setAside.emplace_back(name, nullptr);
  ScopedVariable platform("QT_QPA_PLATFORM", UsesX11() ? "xcb" : std::getenv("QT_QPA_PLATFORM"));
  int showCommand = ReadShowCommand();
  Application = new TApplication();
  Application->ShowCommand = showCommand;
  QApplication::setStyle("Fusion");
  toolkitProgram = ModuleFileName();
  toolkitArgv[0] = toolkitProgram.data();
  toolkit = new QApplication(toolkitArgc, toolkitArgv);
  WatchForLostDisplay(Application->Title, ReleaseToolkitCaches);
  // The title is the class name the task bar groups the program's windows by.
  QApplication::setApplicationName(QString::fromStdString(Application->Title));
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ProgramIcon());
}

ClassLibrary::~ClassLibrary() {
  delete Application;
  Application = nullptr;
  ReleaseToolkitCaches();
  StopWatchingForLostDisplay();
  delete toolkit;
  toolkit = nullptr;
}

int RunProgram(const std::function<void()>& programBlock) {
  OpenClosedStandardDescriptors();  // before anything opens a file or a connection
  // A write to the X server after it has gone must fail and be reported as a lost display,
  // not end the program by SIGPIPE. Programs we start get the default action back.
  std::signal(SIGPIPE, SIG_IGN);
  auto probe = std::make_unique<DisplayProbe>();
  if (!probe->Usable(ApplicationTitleFromPath(ModuleFileName()))) return 1;
  ClassLibrary library;
  probe.reset();
  try {
    programBlock();
    return 0;
  } catch (const Exception& e) {
    CodeLocation where = LocateCode(e.Address());
    MessageBoxA(nullptr,
                SystemErrorText(e.ClassName(), where.module, where.offset, e.Message).c_str(),
                "Application Error", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  } catch (const std::exception& e) {
    CodeLocation where = LocateCode(__builtin_return_address(0));
    MessageBoxA(
        nullptr,
        SystemErrorText(ExceptionClassName(e), where.module, where.offset, ExceptionMessage(e))
            .c_str(),
        "Application Error", MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }
  return 1;
}
