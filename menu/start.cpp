// The start menu.
#include "Program.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

// Both forms are created before Run, so Form2 exists when the menu's img2 click shows it.
int main() {
  return RunProgram([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->Run();
  });
}
