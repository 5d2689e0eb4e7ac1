#pragma once

#include <X11/Xlib.h>

#include <string_view>
#include <vector>

#include "x_display.h"

namespace xprobe {

// The application's own window for a child of the root: the one carrying WM_STATE at or below
// `top` when a window manager has framed it, else `top` itself unless it is override-redirect
// (menus, tooltips). None when `top` holds no client.
Window client_of(XDisplay& x, Window top);

// `w` itself when it is a client, else the client inside it (lets users pass a frame id).
Window resolve_client(XDisplay& x, Window w);

bool is_viewable(XDisplay& x, Window w);

// Viewable client windows, bottom of the stack first.
std::vector<Window> mapped_clients(XDisplay& x);
std::vector<Window> mapped_clients_of_class(XDisplay& x, std::string_view name);

std::vector<Window> children_of(XDisplay& x, Window w);

}  // namespace xprobe
