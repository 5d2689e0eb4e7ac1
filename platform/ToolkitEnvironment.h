// The environment the toolkit starts under, for its start-up only, so that the programs we start
// find it as this one found it.
#pragma once

#include <deque>

#include "ScopedVariable.h"

// The layouts scale themselves by the window font's text height; the toolkit must not scale
// them again, nor take its resolution from anywhere but the screen (on X11 the Xft.dpi
// resource), whatever the user's environment asks of other programs. Its own scale settings
// are set aside, and its platform is X11 unless the user names another. Its windows are drawn
// without shared-memory segments from the X server: a segment comes as a file descriptor, and
// at the limit on open files the toolkit would wait for it for ever.
class ToolkitEnvironment {
 public:
  ToolkitEnvironment();
  ToolkitEnvironment(const ToolkitEnvironment&) = delete;
  ToolkitEnvironment& operator=(const ToolkitEnvironment&) = delete;

 private:
  ScopedVariable noScaling_;
  std::deque<ScopedVariable> setAside_;  // a deque keeps its elements in place as it grows
  ScopedVariable platform_;
  ScopedVariable noSharedMemory_;
};
