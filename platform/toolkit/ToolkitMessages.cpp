#include "toolkit/ToolkitMessages.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "DisplayProbe.h"

namespace {

QtMessageHandler previous = nullptr;
void (*releaseToolkitObjects)() = nullptr;
// Plain arrays: the title must still be there while the exit handlers run, and an end for want
// of memory must not need any.
char title[256];
char line[1024];
// Messages can come from any thread; only one end is made.
std::atomic<bool> ending = false;
std::atomic<bool> starting = false;

// A message held back while the toolkit starts.
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int lineNumber;
  QString text;
};
std::mutex heldLock;
std::vector<HeldMessage> held;

bool OnProgramThread() {
  return qGuiApp && QThread::currentThread() == qGuiApp->thread();
}

bool DisplayLost() {
  if (!OnProgramThread()) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  return connection && xcb_connection_has_error(connection);
}

// Whether the X display answers a new connection.
bool DisplayAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = !xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  return answers;
}

// The toolkit's warning when the system refuses it a thread; the reason follows.
constexpr char kNoThread[] = "QThread::start: Thread creation error";

// The reason in the toolkit's message, between its last parentheses or after its last colon.
std::string ReasonIn(const QByteArray& text) {
  const int open = text.lastIndexOf('('), close = text.lastIndexOf(')');
  if (open >= 0 && close > open) return text.mid(open + 1, close - open - 1).toStdString();
  const int colon = text.lastIndexOf(':');
  return colon >= 0 ? text.mid(colon + 1).trimmed().toStdString() : std::string();
}

// The one line that ends the program for this message, or an empty string when it does not end it.
std::string EndingLine(QtMsgType type, const QString& text) {
  const bool serious = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
  if (!serious) return {};
  if (DisplayLost()) return "the X display was lost";
  const QByteArray bytes = text.toLocal8Bit();
  if (bytes.startsWith(kNoThread))
    return "no thread can be made (" + ReasonIn(bytes) +
           "); the limit on processes or memory is too low";
  if (type != QtFatalMsg) return {};
  if (starting && ToolkitUsesX11())
    return DisplayAnswers() ? "the toolkit cannot start on this X display"
                            : "the X display was lost";
  if (starting) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return std::string("the toolkit cannot start on the platform \"") + (platform ? platform : "") +
           "\"";
  }
  const int end = bytes.indexOf('\n');
  return "the toolkit failed: " + (end < 0 ? bytes : bytes.left(end)).toStdString();
}

// Ends the program with "<title>: <why>" and status 1. While the toolkit starts, without its
// exit handlers: they would meet a toolkit half made.
[[noreturn]] void End(const std::string& why) {
  std::snprintf(line, sizeof line, "%s: %s\n", title, why.c_str());
  std::fputs(line, stderr);
  if (starting) std::_Exit(1);
  if (releaseToolkitObjects) releaseToolkitObjects();
  std::exit(1);
}

void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // Only the program's thread ends the program; while the toolkit starts there is no other.
  if (!ending && (starting || OnProgramThread())) {
    const std::string why = EndingLine(type, text);
    if (!why.empty() && !ending.exchange(true)) End(why);
  }
  if (starting) {
    std::lock_guard<std::mutex> guard(heldLock);
    held.push_back({type, context.file ? context.file : "",
                    context.function ? context.function : "",
                    context.category ? context.category : "", context.line, text});
    return;
  }
  if (previous) previous(type, context, text);
}

}  // namespace

void EndProgram(const std::string& why) {
  ending = true;
  End(why);
}

void WatchToolkitMessages(const std::string& programTitle, void (*release)()) {
  std::snprintf(title, sizeof title, "%s", programTitle.c_str());
  releaseToolkitObjects = release;
  ending = false;
  starting = true;
  QtMessageHandler old = qInstallMessageHandler(OnToolkitMessage);
  if (old != OnToolkitMessage) previous = old;
}

void ToolkitStarted() {
  std::vector<HeldMessage> messages;
  {
    std::lock_guard<std::mutex> guard(heldLock);
    starting = false;
    messages.swap(held);
  }
  for (const HeldMessage& m : messages) {
    QMessageLogContext context(m.file.c_str(), m.lineNumber, m.function.c_str(),
                               m.category.c_str());
    if (previous) previous(m.type, context, m.text);
  }
}

void StopWatchingToolkitMessages() {
  qInstallMessageHandler(previous);
  previous = nullptr;
  releaseToolkitObjects = nullptr;
}
