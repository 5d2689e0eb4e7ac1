#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <new>
#include <string>

#include "AddressSpace.h"
#include "toolkit/ToolkitMessages.h"

namespace {

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

QWidget* OwnerWindow(HWND owner) {
  auto* widget = reinterpret_cast<QWidget*>(owner);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w == widget) return w;
  return nullptr;  // not one of ours (or gone): the box stands alone
}

// The message on one line: its line breaks made blanks, and none at its end.
std::string OneLine(const std::string& text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    line += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) {
  Hook() = std::move(hook);
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  std::string message = text ? text : "";
  std::string title = caption ? caption : "Error";
  if (Hook()) return Hook()(owner, message, title, type);
  // The box may be the news that memory ran out: it is built on the room set aside for it, and
  // where even that is not enough, the program says it in one line instead.
  RoomSetAsideInUse room;
  try {
    // A CR LF pair is one line break.
    QString shown = QString::fromUtf8(message).replace("\r\n", "\n");
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title), shown, QMessageBox::Ok,
                    OwnerWindow(owner));
    if (type & MB_ICONERROR) box.setIcon(QMessageBox::Critical);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  } catch (const std::bad_alloc&) {
    EndProgram(OneLine(message));
  }
  return IDOK;
}
