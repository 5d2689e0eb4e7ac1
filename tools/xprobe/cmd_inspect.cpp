// xprobe list / info: what windows are up and what they say about themselves.
#include <X11/Xutil.h>

#include <cstdio>

#include "client_windows.h"
#include "commands.h"
#include "probe_error.h"
#include "window_image.h"
#include "window_props.h"

namespace xprobe {
namespace {

std::string or_dash(const std::string& text) {
  return text.empty() ? "-" : text;
}

const char* state_name(XDisplay& x, Window w) {
  if (auto state = read_wm_state(x, w)) {
    if (*state == NormalState) return "normal";
    if (*state == IconicState) return "iconic";
    return "withdrawn";
  }
  // No window manager: mapping is all there is.
  return is_viewable(x, w) ? "normal" : "withdrawn";
}

}  // namespace

int run_list(CommandArgs& args) {
  args.expect_count(0, "xprobe list");
  XDisplay x;
  for (Window w : mapped_clients(x)) {
    WmClass cls = read_wm_class(x, w).value_or(WmClass{});
    printf("%lu %s %s \"%s\"\n", w, or_dash(cls.cls).c_str(), or_dash(cls.instance).c_str(),
           read_title(x, w).c_str());
  }
  return 0;
}

int run_info(CommandArgs& args) {
  args.expect_count(1, "xprobe info WID");
  XDisplay x;
  Window w = resolve_client(x, parse_window_id(args.rest()[0]));
  unsigned long mark = x.errors();
  ClientGeometry g = read_client_geometry(x, w);
  if (x.failed_since(mark)) throw ProbeError("no such window: " + args.rest()[0]);
  WmClass cls = read_wm_class(x, w).value_or(WmClass{});
  auto pid = read_pid(x, w);
  printf("%d %d %d %d\n", g.root_x, g.root_y, g.width, g.height);
  printf("title=%s\n", read_title(x, w).c_str());
  printf("iconname=%s\n", read_icon_name(x, w).c_str());
  printf("wmiconname=%s\n", read_icccm_icon_name(x, w).c_str());
  printf("class=%s,%s\n", cls.instance.c_str(), cls.cls.c_str());
  printf("state=%s\n", state_name(x, w));
  printf("pid=%s\n", pid ? std::to_string(*pid).c_str() : "");
  return 0;
}

}  // namespace xprobe
