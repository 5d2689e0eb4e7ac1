#pragma once

#include "paint_tracker.h"
#include "x_display.h"

namespace xprobe {

enum class PaintWait { Painted, OtherFd, Timeout };

// Feeds the tracker X events until its window is painted, `other_fd` (say, a child's exit) turns
// readable, or the deadline passes.
PaintWait wait_for_paint(XDisplay& x, PaintTracker& tracker, const Deadline& deadline,
                         int other_fd = -1);

// Keeps the event queue moving for `ms` while the program settles after its first paint; false
// if `other_fd` turned readable first.
bool settle(XDisplay& x, PaintTracker& tracker, double ms, int other_fd = -1);

}  // namespace xprobe
