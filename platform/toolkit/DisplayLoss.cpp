#include "toolkit/DisplayLoss.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previous = nullptr;
void (*releaseToolkitObjects)() = nullptr;
// A plain array: the line must still be there while the exit handlers run.
char lostLine[256];
// Messages can come from any thread; only the program's thread ends the process.
std::atomic<bool> ending = false;

bool DisplayLost() {
  if (!qGuiApp || QThread::currentThread() != qGuiApp->thread()) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  return connection && xcb_connection_has_error(connection);
}

// The toolkit warns once the connection has broken and then calls exit() itself.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  bool serious = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
  if (serious && !ending && DisplayLost() && !ending.exchange(true)) {
    std::fputs(lostLine, stderr);
    if (releaseToolkitObjects) releaseToolkitObjects();
    std::exit(1);
  }
  if (previous) previous(type, context, text);
}

}  // namespace

void WatchForLostDisplay(const std::string& title, void (*release)()) {
  std::snprintf(lostLine, sizeof lostLine, "%s: the X display was lost\n", title.c_str());
  releaseToolkitObjects = release;
  ending = false;
  QtMessageHandler old = qInstallMessageHandler(OnToolkitMessage);
  if (old != OnToolkitMessage) previous = old;
}

void StopWatchingForLostDisplay() {
  qInstallMessageHandler(previous);
  previous = nullptr;
  releaseToolkitObjects = nullptr;
}
