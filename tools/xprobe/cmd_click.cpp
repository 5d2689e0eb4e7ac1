// xprobe click: a mouse click at a point of a window, without the XTEST extension.
//
// The pointer is really moved there (so hover state follows), then press and release events are
// sent to the innermost window under it. Toolkits that ignore sent events need xdotool instead.
#include "client_windows.h"
#include "commands.h"
#include "probe_error.h"
#include "window_image.h"

namespace xprobe {
namespace {

// A server timestamp, so double clicks look like double clicks to the toolkit.
Time server_time(XDisplay& x) {
  XSetWindowAttributes attrs{};
  attrs.event_mask = PropertyChangeMask;
  Window probe = XCreateWindow(x.get(), x.root(), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                               CopyFromParent, CWEventMask, &attrs);
  Atom name = x.atom("_XPROBE_TIME");
  XChangeProperty(x.get(), probe, name, name, 8, PropModeAppend, nullptr, 0);
  XEvent event;
  XWindowEvent(x.get(), probe, PropertyChangeMask, &event);
  XDestroyWindow(x.get(), probe);
  return event.xproperty.time;
}

struct Target {
  Window window;
  int x;
  int y;
};

// The innermost mapped window under a point of `w`, with the point in its coordinates.
Target innermost_at(XDisplay& x, Window w, int px, int py) {
  Target target{w, px, py};
  for (;;) {
    Window child = None, ignored = None;
    int same_x = 0, same_y = 0;
    XTranslateCoordinates(x.get(), target.window, target.window, target.x, target.y, &same_x,
                          &same_y, &child);
    if (child == None) return target;
    int child_x = 0, child_y = 0;
    XTranslateCoordinates(x.get(), target.window, child, target.x, target.y, &child_x, &child_y,
                          &ignored);
    target = {child, child_x, child_y};
  }
}

void send_button(XDisplay& x, const Target& target, const ClientGeometry& g, int px, int py,
                 unsigned button, bool press, Time time) {
  XEvent event{};
  XButtonEvent& b = event.xbutton;
  b.type = press ? ButtonPress : ButtonRelease;
  b.window = target.window;
  b.root = x.root();
  b.subwindow = None;
  b.time = time;
  b.x = target.x;
  b.y = target.y;
  b.x_root = g.root_x + px;
  b.y_root = g.root_y + py;
  b.state = press ? 0 : (Button1Mask << (button - 1));
  b.button = button;
  b.same_screen = True;
  XSendEvent(x.get(), target.window, True, press ? ButtonPressMask : ButtonReleaseMask, &event);
}

}  // namespace

int run_click(CommandArgs& args) {
  const char* usage = "xprobe click WID X Y [--button N] [--double]";
  int button = parse_int(args.take_option("--button", "1"), "--button");
  bool twice = args.take_flag("--double");
  args.expect_count(3, usage);
  if (button < 1 || button > 5) throw UsageError("--button must be 1 to 5");
  int px = parse_int(args.rest()[1], "X"), py = parse_int(args.rest()[2], "Y");

  XDisplay x;
  Window w = resolve_client(x, parse_window_id(args.rest()[0]));
  unsigned long mark = x.errors();
  ClientGeometry g = read_client_geometry(x, w);
  if (x.failed_since(mark)) throw ProbeError("no such window: " + args.rest()[0]);
  if (px < 0 || py < 0 || px >= g.width || py >= g.height) {
    throw ProbeError("point " + std::to_string(px) + "," + std::to_string(py) +
                     " is outside the window");
  }
  XWarpPointer(x.get(), None, w, 0, 0, 0, 0, px, py);
  XSync(x.get(), False);
  Target target = innermost_at(x, w, px, py);
  Time time = server_time(x);
  for (int click = 0; click < (twice ? 2 : 1); ++click) {
    send_button(x, target, g, px, py, button, true, time++);
    send_button(x, target, g, px, py, button, false, time++);
  }
  if (x.failed_since(mark)) throw ProbeError("could not click window " + args.rest()[0]);
  return 0;
}

}  // namespace xprobe
