// The application object: title, icon, show command, the message loop and the error box.
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "Classes.h"
#include "TForm.h"

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;
  const char* ClassName() const override { return "TApplication"; }

  // Formed once from the program's file name; the taskbar and the error box show it.
  std::string Title;
  // The show command the program was started with.
  int ShowCommand = SW_SHOWNORMAL;

  void Initialize() {}
  // Creates a window owned by the application: `reference` holds it before its layout is read;
  // its creation handler runs once the layout is read. The first one is the main window.
  template <class T>
  void CreateForm(T*& reference) {
    T* form = new T(this);
    reference = form;
    form->ReadLayout();
    if (form->OnCreate) Dispatch(form->OnCreate, form);
    if (!mainForm_) mainForm_ = form;
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main window as the show command asks, then serves messages until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The one dispatch point of the message loop: runs the handling of a message (a handler, a
  // key, the mouse, a paint, a resize, a timer); an exception that escapes it is shown in the
  // error box, and the program goes on. Returns false when the handling raised. `later`: the box
  // waits until the loop is back, for handling that must not open a window meanwhile (a paint).
  bool HandleMessage(const std::function<void()>& handling, bool later = false);
  // Calls a handler through HandleMessage.
  void Dispatch(const TNotifyEvent& handler, TObject* sender);
  void ShowException(const std::string& message);

 private:
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

extern TApplication* Application;
