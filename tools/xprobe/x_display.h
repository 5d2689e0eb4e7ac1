#pragma once

#include <X11/Xlib.h>

#include <string>
#include <unordered_map>

#include "clock.h"

namespace xprobe {

// The connection to $DISPLAY. Protocol errors are counted instead of aborting: the windows we
// look at belong to other programs and may vanish between two requests.
class XDisplay {
 public:
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  Display* get() const { return display_; }
  Window root() const { return DefaultRootWindow(display_); }
  Atom atom(const std::string& name);

  // Number of protocol errors seen so far; compare before and after a call to spot one.
  unsigned long errors() const;
  // Flushes, waits for the replies and reports whether any request since `mark` failed.
  bool failed_since(unsigned long mark);

  enum class Wake { Event, OtherFd, Timeout };
  // Blocks in poll() until an event is queued, `other_fd` is readable, or the deadline passes.
  Wake wait(const Deadline& deadline, int other_fd = -1);

 private:
  Display* display_;
  std::unordered_map<std::string, Atom> atoms_;
};

// Parses a window id as X tools print them: decimal or 0x-prefixed hex.
Window parse_window_id(const std::string& text);

}  // namespace xprobe
