#include "TApplication.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ApplicationTitle.h"
#include "ErrorText.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "ProgramPaths.h"
#include "toolkit/X11Window.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {
  Title = ApplicationTitleFromPath(ModuleFileName());
}

TApplication::~TApplication() {
  // The windows go, the last created first, before the toolkit does.
  FreeComponents();
}

void TApplication::Run() {
  if (!mainForm_) return;
  QWidget* window = mainForm_->Window();
  SetX11Identity(window, Title);
  switch (ShowCommand) {
    case SW_SHOWMAXIMIZED:
      window->showMaximized();
      break;
    case SW_SHOWMINNOACTIVE:
      window->setAttribute(Qt::WA_ShowWithoutActivating);
      window->showMinimized();
      break;
    default:
      window->show();
      break;
  }
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

bool TApplication::HandleMessage(const std::function<void()>& handling, bool later) {
  std::string message;
  try {
    handling();
    return true;
  } catch (const std::exception& e) {
    message = ExceptionMessage(e);
  }
  if (later)
    QTimer::singleShot(0, [message] { Application->ShowException(message); });
  else
    ShowException(message);
  return false;
}

void TApplication::Dispatch(const TNotifyEvent& handler, TObject* sender) {
  HandleMessage([&] { handler(sender); });
}

void TApplication::ShowException(const std::string& message) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  for (TComponent* c : Components())
    if (auto* form = dynamic_cast<TForm*>(c)) form->CancelMouseCapture();
  QWidget* owner = QApplication::activeWindow();
  if (!owner && mainForm_ && mainForm_->Visible()) owner = mainForm_->Window();
  QWidget* focus = QApplication::focusWidget();
  MessageBoxA(reinterpret_cast<HWND>(owner), MessageWithPeriod(message).c_str(), Title.c_str(),
              MB_OK | MB_ICONERROR);
  if (owner && owner->isVisible()) owner->activateWindow();
  if (focus) focus->setFocus();
}
