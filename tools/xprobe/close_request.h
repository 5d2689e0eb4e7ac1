#pragma once

#include <X11/Xlib.h>

#include "x_display.h"

namespace xprobe {

// Asks the window's owner to close it, as a window manager's close box does (ICCCM
// WM_DELETE_WINDOW). False if the window does not take that protocol.
bool send_close_request(XDisplay& x, Window w);

}  // namespace xprobe
