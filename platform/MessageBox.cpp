#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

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

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) {
  Hook() = std::move(hook);
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  std::string message = text ? text : "";
  std::string title = caption ? caption : "Error";
  if (Hook()) return Hook()(owner, message, title, type);
  // A CR LF pair is one line break.
  QString shown = QString::fromUtf8(message).replace("\r\n", "\n");
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(title), shown, QMessageBox::Ok,
                  OwnerWindow(owner));
  if (type & MB_ICONERROR) box.setIcon(QMessageBox::Critical);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  return IDOK;
}
