/*
 * Opens a probe X connection before the toolkit does, records the root depth of the screen the
 * display name selects, and reports in Usable what was found. When the toolkit will not use X11,
 * the probe never connects and stays usable.
 */
#include "DisplayProbe.h"

#include <strings.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kFewestColourBits = 8;  // 256 colours

}  // namespace

bool ToolkitUsesX11() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!platform || !*platform) return true;
  // The first of a list "a;b", without its options "name:option".
  const std::size_t length = std::strcspn(platform, ";:");
  return length == 3 && strncasecmp(platform, "xcb", 3) == 0;
}

DisplayProbe::DisplayProbe() {
  if (!ToolkitUsesX11()) return;
  int screenNumber = 0;
  connection_ = xcb_connect(nullptr, &screenNumber);
  ok_ = !xcb_connection_has_error(connection_);
  if (!ok_) return;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // Steps to the screen number that xcb_connect chose; if that screen is out of range, the default
  // depth of 24 is kept.
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  if (screens.rem) depth_ = screens.data->root_depth;
}

DisplayProbe::~DisplayProbe() {
  if (connection_) xcb_disconnect(connection_);
}

bool DisplayProbe::Usable(const std::string& title) const {
  const char* display = std::getenv("DISPLAY");
  if (!ok_) {
    std::fprintf(stderr, "%s: cannot open the X display \"%s\"; start it from a desktop session\n",
                 title.c_str(), display ? display : "");
    return false;
  }
  if (depth_ <= kFewestColourBits) {
    std::fprintf(stderr,
                 "%s: the X display \"%s\" shows 256 colours or fewer (a depth of %d bits); "
                 "the programs need a colour depth of more than 8 bits\n",
                 title.c_str(), display ? display : "", depth_);
    return false;
  }
  return true;
}
