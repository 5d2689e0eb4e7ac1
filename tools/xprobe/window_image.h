#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

#include "x_display.h"

namespace xprobe {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The client area's size and its top-left corner in root coordinates.
struct ClientGeometry {
  int root_x = 0;
  int root_y = 0;
  int width = 0;
  int height = 0;
};

ClientGeometry read_client_geometry(XDisplay& x, Window w);

// What the screen shows of a rectangle of the window's client area. The window must be viewable
// and the rectangle inside both the window and the screen: the server keeps no pixels elsewhere.
RgbImage read_window_area(XDisplay& x, Window w, int left, int top, int width, int height);

}  // namespace xprobe
