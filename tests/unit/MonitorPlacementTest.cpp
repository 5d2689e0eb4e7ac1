/*
 * Checks PlaceOnActiveWindowMonitor against a table of monitor layouts. Each case gives the
 * monitors, the About window's current rectangle, the menu window's rectangle and the rectangle
 * the About window is expected to get. Box builds each rectangle from its position and size, and
 * PrintTo makes failures readable. The loop runs every case and tags each failure with the case's
 * text.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "MonitorPlacement.h"

// gtest calls this overload when an EXPECT_EQ on two TRect values fails, so a mismatch reads as
// size and position instead of a dump of raw bytes.
void PrintTo(const TRect& r, std::ostream* out) {
  *out << r.Width() << "x" << r.Height() << " at " << r.Left << "," << r.Top;
}

namespace {

TRect Box(int left, int top, int width, int height) {
  // Right and bottom are left plus width and top plus height, so Box(1280, 0, 800, 500) gives
  // {1280, 0, 2080, 500}.
  return {left, top, left + width, top + height};
}

// Two heads side by side, the second smaller: 1280x1024 at 0,0 and 800x500 at 1280,0.
const std::vector<TRect> kTwoHeads = {Box(0, 0, 1280, 1024), Box(1280, 0, 800, 500)};

}  // namespace

// The About window (400x240 outside) opening over the menu window (800x480 outside).
TEST(MonitorPlacement, AboutWindowOpensOnTheMenuWindowsMonitor) {
  const struct {
    const char* what;
    std::vector<TRect> monitors;
    TRect about, menu, placed;
  } cases[] = {
      {"same monitor: nothing moves", kTwoHeads, Box(486, 334, 400, 240), Box(244, 203, 800, 480),
       Box(486, 334, 400, 240)},
      {"to the small head: left and up until it fits", kTwoHeads, Box(486, 334, 400, 240),
       Box(1280, 10, 800, 480), Box(1680, 260, 400, 240)},
      {"back to the large head: the same offset", kTwoHeads, Box(1680, 260, 400, 240),
       Box(244, 203, 800, 480), Box(400, 260, 400, 240)},
      {"offset that fits: kept", kTwoHeads, Box(100, 50, 400, 240), Box(1280, 10, 800, 480),
       Box(1380, 50, 400, 240)},
      {"only the right edge overflows", kTwoHeads, Box(600, 100, 400, 240), Box(1280, 10, 800, 480),
       Box(1680, 100, 400, 240)},
      {"only the bottom edge overflows", kTwoHeads, Box(100, 400, 400, 240),
       Box(1280, 10, 800, 480), Box(1380, 260, 400, 240)},
      {"menu across both, more on the second", kTwoHeads, Box(486, 334, 400, 240),
       Box(1000, 10, 800, 480), Box(1680, 260, 400, 240)},
      {"menu across both, more on the first", kTwoHeads, Box(486, 334, 400, 240),
       Box(700, 10, 800, 480), Box(486, 334, 400, 240)},
      {"menu across both in equal parts: the first", kTwoHeads, Box(1680, 260, 400, 240),
       Box(880, 10, 800, 480), Box(400, 260, 400, 240)},
      {"about on no monitor: the nearest is its own", kTwoHeads, Box(2100, 600, 400, 240),
       Box(244, 203, 800, 480), Box(820, 600, 400, 240)},
      {"monitor left of the origin",
       {Box(-1024, 0, 1024, 768), Box(0, 0, 1920, 1080)},
       Box(486, 334, 400, 240),
       Box(-900, 100, 800, 480),
       Box(-538, 334, 400, 240)},
      {"monitor above the origin, bottom edge kept",
       {Box(0, 0, 1920, 1080), Box(0, -600, 800, 600)},
       Box(486, 500, 400, 240),
       Box(0, -590, 800, 480),
       Box(400, -240, 400, 240)},
      {"monitor smaller than the window: right and bottom edges on it",
       {Box(0, 0, 1280, 1024), Box(1280, 0, 320, 200)},
       Box(486, 334, 400, 240),
       Box(1290, 10, 300, 180),
       Box(1200, -40, 400, 240)},
      {"one monitor",
       {Box(0, 0, 1280, 1024)},
       Box(1100, 900, 400, 240),
       Box(0, 0, 800, 480),
       Box(1100, 900, 400, 240)},
      {"no monitor known",
       {},
       Box(486, 334, 400, 240),
       Box(1280, 10, 800, 480),
       Box(486, 334, 400, 240)},
  };
  for (const auto& c : cases) {
    // In "to the small head", keeping the offset 486,334 from the monitor's corner would give
    // 1766,334, but the right edge 2166 passes 2080 and the bottom 574 passes 500. The window is
    // therefore moved left to 1680 and up to 260. In "equal parts", the menu covers 400x480 on
    // each head, and the first head is taken.
    EXPECT_EQ(PlaceOnActiveWindowMonitor(c.monitors, c.about, c.menu), c.placed) << c.what;
  }
}
