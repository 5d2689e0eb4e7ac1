// Where a window stands on a desktop of several monitors. Rectangles are outer window
// rectangles and monitor rectangles in screen pixels.
#pragma once

#include <vector>

#include "Classes.h"

// The monitor that holds the largest part of the rectangle (the first of equals), or, when no
// monitor holds any of it, the nearest one. -1 when there are no monitors.
int MonitorOf(const std::vector<TRect>& monitors, const TRect& rect);

// Where a window goes when it opens on the monitor of the active window: unchanged when both lie
// on the same monitor; otherwise at the same offset from that monitor's top-left corner as from
// its own monitor's, then moved left or up as far as its right and bottom edges need to stay on
// that monitor.
TRect PlaceOnActiveWindowMonitor(const std::vector<TRect>& monitors, const TRect& window,
                                 const TRect& activeWindow);
