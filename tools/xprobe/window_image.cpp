#include "window_image.h"

#include <X11/Xutil.h>

#include <string>

#include "pixel_format.h"
#include "probe_error.h"

namespace xprobe {
namespace {

XWindowAttributes attributes_of(XDisplay& x, Window w) {
  XWindowAttributes attrs{};
  if (!XGetWindowAttributes(x.get(), w, &attrs)) {
    throw ProbeError("no such window: " + std::to_string(w));
  }
  return attrs;
}

std::string rect_text(int left, int top, int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(left) + "+" +
         std::to_string(top);
}

}  // namespace

ClientGeometry read_client_geometry(XDisplay& x, Window w) {
  XWindowAttributes attrs = attributes_of(x, w);
  ClientGeometry g;
  g.width = attrs.width;
  g.height = attrs.height;
  Window child = None;
  XTranslateCoordinates(x.get(), w, x.root(), 0, 0, &g.root_x, &g.root_y, &child);
  return g;
}

RgbImage read_window_area(XDisplay& x, Window w, int left, int top, int width, int height) {
  XWindowAttributes attrs = attributes_of(x, w);
  if (attrs.map_state != IsViewable)
    throw ProbeError("window " + std::to_string(w) + " is not viewable");
  if (attrs.visual->c_class != TrueColor && attrs.visual->c_class != DirectColor) {
    throw ProbeError("only TrueColor windows are supported");
  }
  if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > attrs.width ||
      top + height > attrs.height) {
    throw ProbeError("area " + rect_text(left, top, width, height) + " is outside the " +
                     std::to_string(attrs.width) + "x" + std::to_string(attrs.height) + " window");
  }
  ClientGeometry g = read_client_geometry(x, w);
  int screen_w = WidthOfScreen(attrs.screen), screen_h = HeightOfScreen(attrs.screen);
  int sx = g.root_x + left, sy = g.root_y + top;
  if (sx < 0 || sy < 0 || sx + width > screen_w || sy + height > screen_h) {
    throw ProbeError("area " + rect_text(left, top, width, height) + " lies partly off screen");
  }
  XImage* image = XGetImage(x.get(), w, left, top, width, height, AllPlanes, ZPixmap);
  if (!image) throw ProbeError("could not read the pixels of window " + std::to_string(w));
  PixelFormat format(attrs.visual->red_mask, attrs.visual->green_mask, attrs.visual->blue_mask);
  RgbImage out;
  out.width = width;
  out.height = height;
  out.pixels.reserve(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col)
      out.pixels.push_back(format.rgb(XGetPixel(image, col, row)));
  }
  XDestroyImage(image);
  return out;
}

}  // namespace xprobe
