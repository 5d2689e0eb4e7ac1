/*
 * Finds the monitor a rectangle belongs to and moves a window onto the active window's monitor:
 * MonitorOf picks the monitor sharing the most area, else the nearest by squared gap; the
 * placement keeps the window's offset from its monitor's corner.
 */
#include "MonitorPlacement.h"

#include <algorithm>
#include <cstdint>

namespace {

int64_t OverlapArea(const TRect& a, const TRect& b) {
  const int64_t w = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
  const int64_t h = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  return w > 0 && h > 0 ? w * h : 0;
}

// How far apart two rectangles lie (squared), 0 when they touch or overlap.
int64_t GapSquared(const TRect& a, const TRect& b) {
  const int64_t dx = std::max({0, b.Left - a.Right, a.Left - b.Right});
  const int64_t dy = std::max({0, b.Top - a.Bottom, a.Top - b.Bottom});
  return dx * dx + dy * dy;
}

}  // namespace

int MonitorOf(const std::vector<TRect>& monitors, const TRect& rect) {
  int best = -1;
  int64_t bestArea = 0;
  for (size_t i = 0; i < monitors.size(); ++i) {
    const int64_t area = OverlapArea(monitors[i], rect);
    if (area > bestArea) best = static_cast<int>(i), bestArea = area;
  }
  // Ties keep the lower index; an empty list gives -1.
  if (best >= 0 || monitors.empty()) return best;
  best = 0;
  for (size_t i = 1; i < monitors.size(); ++i)
    if (GapSquared(monitors[i], rect) < GapSquared(monitors[best], rect))
      best = static_cast<int>(i);
  return best;
}

TRect PlaceOnActiveWindowMonitor(const std::vector<TRect>& monitors, const TRect& window,
                                 const TRect& activeWindow) {
  const int own = MonitorOf(monitors, window);
  const int target = MonitorOf(monitors, activeWindow);
  // An empty list makes both -1, so nothing below indexes it.
  if (own == target) return window;
  const TRect& from = monitors[own];
  const TRect& to = monitors[target];
  // A window at x 100 on a monitor starting at 0 lands at 2020 on one starting at 1920.
  int left = to.Left + (window.Left - from.Left);
  int top = to.Top + (window.Top - from.Top);
  // Only the right and bottom edges are pulled inside.
  left = std::min(left, to.Right - window.Width());
  top = std::min(top, to.Bottom - window.Height());
  return {left, top, left + window.Width(), top + window.Height()};
}
