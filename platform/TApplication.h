// The application object: title, icon, show command, the message loop and the error box.
#pragma once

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
    FormCreated(form);
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main window as the show command asks, then serves messages until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The error box for an exception that escaped the handling of an event.
  void ShowException(const std::string& message);

 private:
  // Reads the new window's layout and runs its creation handler.
  void FormCreated(TForm* form);
  void ComponentFreed(TComponent* component) override;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

extern TApplication* Application;
