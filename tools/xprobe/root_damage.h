#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <optional>

#include "x_display.h"

namespace xprobe {

// Every drawing on the screen, reported as rectangles in root coordinates: one DAMAGE object on
// the root sees the windows of every program, even those not made yet.
class RootDamage {
 public:
  // Throws unless the server has DAMAGE and XFIXES.
  explicit RootDamage(XDisplay& x);
  ~RootDamage();
  RootDamage(const RootDamage&) = delete;
  RootDamage& operator=(const RootDamage&) = delete;

  // Starts reporting. A new DAMAGE object first reports the whole screen: callers drop what is
  // pending after this.
  void create();
  // The damaged rectangle, if `event` is one of our reports.
  std::optional<XRectangle> area_of(const XEvent& event) const;

 private:
  XDisplay& x_;
  int event_base_ = 0;
  Damage damage_ = None;
};

}  // namespace xprobe
