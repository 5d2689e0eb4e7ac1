#include "toolkit/ToolkitStart.h"

#include <QApplication>
#include <QTimer>
#include <new>
#include <string>

#include "ErrorText.h"
#include "ProgramIcon.h"
#include "ProgramPaths.h"
#include "TApplication.h"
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

// The toolkit's application. Where the toolkit's own handling of an event runs out of memory,
// the allocation failure ends there and is told of as one that our handling met: in the error
// box, once the event is over, and the program goes on.
class Toolkit : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& e) {
      ReportLater(ExceptionMessage(e));
      return false;
    }
  }

 private:
  static void ReportLater(const std::string& message) {
    static bool pending = false;
    if (pending || !Application) return;
    pending = true;
    QTimer::singleShot(0, [message] {
      pending = false;
      if (Application) Application->ShowException(message);
    });
  }
};

// Made and freed here, never by static destruction: when the display is lost the toolkit calls
// exit() from inside its own event loop.
Toolkit* toolkit = nullptr;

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
    toolkit = new Toolkit(toolkitArgc, toolkitArgv);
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
