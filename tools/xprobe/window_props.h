#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "x_display.h"

namespace xprobe {

struct WmClass {
  std::string instance;
  std::string cls;
  // Exact match on either half, as `xprobe wait --class` promises.
  bool matches(std::string_view name) const { return instance == name || cls == name; }
};

std::optional<WmClass> read_wm_class(XDisplay& x, Window w);
// _NET_WM_NAME (UTF-8), else WM_NAME converted to UTF-8; empty when neither is set.
std::string read_title(XDisplay& x, Window w);
// _NET_WM_ICON_NAME, else WM_ICON_NAME.
std::string read_icon_name(XDisplay& x, Window w);
// WM_ICON_NAME alone, in UTF-8: what window managers that read no _NET_ name show.
std::string read_icccm_icon_name(XDisplay& x, Window w);
std::optional<pid_t> read_pid(XDisplay& x, Window w);
// The state field of WM_STATE (0 withdrawn, 1 normal, 3 iconic); only a window manager sets it.
std::optional<long> read_wm_state(XDisplay& x, Window w);
// Whether WM_PROTOCOLS names `protocol` (WM_DELETE_WINDOW, _NET_WM_PING, ...).
bool takes_protocol(XDisplay& x, Window w, const char* protocol);

}  // namespace xprobe
