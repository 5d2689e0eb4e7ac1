#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xprobe {

// The part of a window's client area that damage has covered so far. Needs no X connection:
// Xlib regions live on the client side.
class PaintedArea {
 public:
  PaintedArea();
  ~PaintedArea();
  PaintedArea(const PaintedArea&) = delete;
  PaintedArea& operator=(const PaintedArea&) = delete;

  // The client area in the damage's coordinates; what lies outside it is ignored.
  void set_window(const XRectangle& client_area) { window_ = client_area; }
  // Adds a damaged rectangle; false if none of it falls inside the window.
  bool add(const XRectangle& damage);
  bool touches(const XRectangle& damage) const { return inside_window(damage).width > 0; }
  bool covers_window() const;

 private:
  // The part of `damage` inside the window; width 0 if none.
  XRectangle inside_window(const XRectangle& damage) const;

  XRectangle window_{};
  Region painted_;
};

}  // namespace xprobe
