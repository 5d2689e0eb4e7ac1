#include "toolkit/ToolkitStart.h"

#include <QApplication>

#include "ProgramIcon.h"
#include "ProgramPaths.h"
#include "TextFace.h"
#include "ToolkitEnvironment.h"
#include "toolkit/ToolkitFont.h"
#include "toolkit/ToolkitIcon.h"
#include "toolkit/ToolkitMessages.h"
#include "toolkit/ToolkitThreads.h"

namespace {

// The toolkit keeps references to these for its whole life; no user argument reaches it.
int toolkitArgc = 1;
std::string toolkitProgram;
char* toolkitArgv[] = {nullptr, nullptr};

// Made and freed here, never by static destruction: when the display is lost the toolkit calls
// exit() from inside its own event loop.
QApplication* toolkit = nullptr;

// The caches of toolkit objects, emptied while the toolkit lives.
void ReleaseToolkitCaches() {
  TextFace::ReleaseAll();
  ReleaseToolkitFonts();
}

}  // namespace

void StartToolkit(const std::string& title) {
  WatchToolkitMessages(title, ReleaseToolkitCaches);
  {
    ToolkitEnvironment environment;  // the toolkit reads it only while it starts
    QApplication::setStyle("Fusion");
    toolkitProgram = ModuleFileName();
    toolkitArgv[0] = toolkitProgram.data();
    toolkit = new QApplication(toolkitArgc, toolkitArgv);
  }
  // The title is the class name the task bar groups the program's windows by.
  QApplication::setApplicationName(QString::fromStdString(title));
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ToolkitIcon(ProgramIcon()));
  MakeToolkitThreads();
  ToolkitStarted();
}

void StopToolkit() {
  ReleaseToolkitCaches();
  StopWatchingToolkitMessages();
  delete toolkit;
  toolkit = nullptr;
}
