// The help screen.
#include "Program.h"
#include "TApplication.h"
#include "Unit1.h"

// Creates the help form and runs the application loop inside RunProgram.
int main() {
  return RunProgram([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
