// One run of a program as the class library sees it: an application object of its own, whose
// first window is the main window, which frees the windows left at the end, and which takes
// with it whatever ended the program (a closed main window). Every form test is one run; a test
// that ends the program more than once makes a run for each time.
#pragma once

#include "TApplication.h"

class ProgramRun {
 public:
  ProgramRun() : previous_(Application) { Application = new TApplication; }
  ~ProgramRun() {
    delete Application;
    Application = previous_;
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

 private:
  TApplication* previous_;
};
