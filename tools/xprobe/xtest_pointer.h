#pragma once

#include <X11/Xlib.h>

#include "window_image.h"
#include "x_display.h"

namespace xprobe {

// The real pointer, driven through the XTEST extension: the server makes the events itself, so
// toolkits that ignore sent events (Qt) take them like a user's.
class XTestPointer {
 public:
  explicit XTestPointer(XDisplay& x);

  // Moves the pointer onto a point of a window's client area; throws if the point is outside it.
  void move_to(const ClientGeometry& window, int px, int py);
  // Presses and releases the left button where the pointer is; returns when the server has
  // both events.
  void click();

 private:
  XDisplay& x_;
};

}  // namespace xprobe
