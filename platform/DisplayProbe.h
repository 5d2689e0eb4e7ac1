// The check, before the toolkit starts, that the X display can show the programs' windows.
#pragma once

#include <string>

struct xcb_connection_t;

// Whether the toolkit will use X11: its platform is unset, empty, or names "xcb" first, in any
// case (the toolkit matches platform names so), with or without options after a colon.
bool ToolkitUsesX11();

// Checks that an X server answers and shows enough colours, and says in one line what is wrong
// when it does not: without a server the toolkit would abort, and on a display of 256 colours or
// fewer the windows would map and stay black. The probe connection stays open until the toolkit
// has its own, so that a server with no other client does not reset in between.
class DisplayProbe {
 public:
  DisplayProbe();
  ~DisplayProbe();
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;

  // True when the display will do (or the toolkit uses none); otherwise prints the line,
  // naming the program by `title`.
  bool Usable(const std::string& title) const;

 private:
  xcb_connection_t* connection_ = nullptr;
  bool ok_ = true;
  int depth_ = 24;
};
