/*
 * Clips each damage rectangle to the client area and unions it into a client-side Xlib region. It
 * answers whether that region now holds the whole client area.
 */
#include "painted_area.h"

#include <algorithm>

namespace xprobe {

PaintedArea::PaintedArea() : painted_(XCreateRegion()) {}

PaintedArea::~PaintedArea() {
  XDestroyRegion(painted_);
}

XRectangle PaintedArea::inside_window(const XRectangle& damage) const {
  // In int: a damaged border reaches past the window's edges, and sums overflow short.
  int left = std::max<int>(damage.x, window_.x);
  int top = std::max<int>(damage.y, window_.y);
  // For example, window {100,50,200,100} and damage {90,40,50,50} give left 100, top 50, right 140
  // and bottom 90, which is {100,50,40,40}.
  int right = std::min<int>(damage.x + damage.width, window_.x + window_.width);
  int bottom = std::min<int>(damage.y + damage.height, window_.y + window_.height);
  if (right <= left || bottom <= top) return XRectangle{};
  return XRectangle{static_cast<short>(left), static_cast<short>(top),
                    static_cast<unsigned short>(right - left),
                    static_cast<unsigned short>(bottom - top)};
}

bool PaintedArea::add(const XRectangle& damage) {
  XRectangle inside = inside_window(damage);
  // A zero-width result also stands for zero height, since inside_window returns an empty
  // rectangle for either.
  if (inside.width == 0) return false;
  XUnionRectWithRegion(&inside, painted_, painted_);
  return true;
}

bool PaintedArea::covers_window() const {
  // Before set_window the area is empty and is never covered.
  if (window_.width == 0 || window_.height == 0) return false;
  // Only RectangleIn, with the whole area inside the region, counts; a partial overlap does not.
  return XRectInRegion(painted_, window_.x, window_.y, window_.width, window_.height) ==
         RectangleIn;
}

}  // namespace xprobe
