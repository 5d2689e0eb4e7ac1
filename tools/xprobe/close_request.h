#pragma once

#include <X11/Xlib.h>

#include "x_display.h"

namespace xprobe {

// A WM_PROTOCOLS client message for `w` naming `protocol`, as a window manager sends it; the
// data after the protocol (timestamp and the rest) is left for the caller.
XEvent protocol_message(XDisplay& x, Window w, const char* protocol);

// Asks the window's owner to close it, as a window manager's close box does (ICCCM
// WM_DELETE_WINDOW). False if the window does not take that protocol.
bool send_close_request(XDisplay& x, Window w);

}  // namespace xprobe
