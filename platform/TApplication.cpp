/*
 * Holds the application's forms and runs the program. The first form created becomes the main
 * form, and Run shows it as ShowCommand asks before entering the Qt event loop. A Terminate that
 * comes before Run keeps the loop from starting. ShowException puts up an error box over the
 * active window, or over the main form when no window is active.
 */
#include "TApplication.h"

#include <QApplication>
#include <QWidget>

#include "AddressSpace.h"
#include "ApplicationTitle.h"
#include "ErrorText.h"
#include "MessageBox.h"
#include "ProgramPaths.h"
#include "toolkit/EventGuard.h"
#include "toolkit/ToolkitMessages.h"
#include "toolkit/X11Window.h"

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) {
  Title = ApplicationTitleFromPath(ModuleFileName());
}

TApplication::~TApplication() {
  // The windows go, the last created first, before the toolkit does.
  FreeComponents();
}

void TApplication::FormCreated(TForm* form) {
  form->ReadLayout();
  if (form->OnCreate) GuardEvent([form] { form->OnCreate(form); });
  // Later forms never replace the main form unless it has been freed first.
  if (!mainForm_) mainForm_ = form;
}

// Forgetting a freed main form makes a later Run return without showing anything.
void TApplication::ComponentFreed(TComponent* component) {
  if (component == mainForm_) mainForm_ = nullptr;
}

void TApplication::Run() {
  if (!mainForm_) return;
  // Where memory runs out the toolkit would draw on images it could not allocate.
  if (!RoomInAddressSpace(kRoomToShowWindows)) EndProgram(kNotEnoughMemory);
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
  // The shown window takes the keyboard focus itself: without a window manager nothing gives it.
  if (ShowCommand != SW_SHOWMINNOACTIVE) window->activateWindow();
  // Qt's exit does nothing while no loop runs, so a Terminate made earlier, during form creation
  // for example, is honoured here instead.
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::ShowException(const std::string& message) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  for (TComponent* c : Components())
    if (auto* form = dynamic_cast<TForm*>(c)) form->CancelMouseCapture();
  QWidget* owner = QApplication::activeWindow();
  // The main form owns the box only while it is shown; otherwise the box has no owner.
  if (!owner && mainForm_ && mainForm_->Visible()) owner = mainForm_->Window();
  QWidget* focus = QApplication::focusWidget();
  MessageBoxA(reinterpret_cast<HWND>(owner), MessageWithPeriod(message).c_str(), Title.c_str(),
              MB_OK | MB_ICONERROR);
  // Activation and focus go back to where they were before the box.
  if (owner && owner->isVisible()) owner->activateWindow();
  if (focus) focus->setFocus();
}
