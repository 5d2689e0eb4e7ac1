// xprobe sync: wait until the window manager, a window's program, and the window manager again
// have dealt with every event sent to them before. A test waits for this before it checks that
// something it did (a click, a key) changed nothing.
#include <unistd.h>

#include <functional>

#include "client_windows.h"
#include "close_request.h"
#include "commands.h"
#include "probe_error.h"
#include "window_props.h"

namespace xprobe {
namespace {

// Waits for an event that `wanted` accepts; false if the deadline passes first.
bool wait_for_event(XDisplay& x, const Deadline& deadline,
                    const std::function<bool(const XEvent&)>& wanted) {
  for (;;) {
    while (XPending(x.get()) > 0) {
      XEvent event;
      XNextEvent(x.get(), &event);
      if (wanted(event)) return true;
    }
    if (x.wait(deadline) == XDisplay::Wake::Timeout) return false;
  }
}

// Sends the window's program a _NET_WM_PING and waits for the answer it sends the root window.
// A program answers in the order it reads its events, so all before the ping have been read.
bool ping(XDisplay& x, Window w, long token, const Deadline& deadline) {
  XEvent event = protocol_message(x, w, "_NET_WM_PING");
  event.xclient.data.l[1] = token;  // the time stamp field: ours tells our answer from others
  event.xclient.data.l[2] = static_cast<long>(w);
  XSendEvent(x.get(), w, False, NoEventMask, &event);
  XFlush(x.get());
  const long protocol = event.xclient.data.l[0];
  return wait_for_event(x, deadline, [&](const XEvent& e) {
    return e.type == ClientMessage && e.xclient.window == x.root() &&
           e.xclient.data.l[0] == protocol && e.xclient.data.l[1] == token &&
           e.xclient.data.l[2] == static_cast<long>(w);
  });
}

// Resizes a window of our own, never mapped: a window manager is asked first and passes the
// request on in the order of its events, so once the resize is done it has dealt with everything
// before. Without a window manager the server resizes it at once.
bool through_window_manager(XDisplay& x, const Deadline& deadline) {
  XSetWindowAttributes attributes{};
  Window own = XCreateWindow(x.get(), x.root(), -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                             CopyFromParent, 0, &attributes);
  XSelectInput(x.get(), own, StructureNotifyMask);
  XResizeWindow(x.get(), own, 2, 2);
  XFlush(x.get());
  bool done = wait_for_event(x, deadline, [&](const XEvent& e) {
    return e.type == ConfigureNotify && e.xconfigure.window == own && e.xconfigure.width == 2;
  });
  XDestroyWindow(x.get(), own);
  XSync(x.get(), False);
  return done;
}

}  // namespace

int run_sync(CommandArgs& args) {
  const char* usage = "xprobe sync WID [--timeout S]";
  double timeout_s = args.take_seconds("--timeout", 10.0);
  args.expect_count(1, usage);
  XDisplay x;
  Window w = resolve_client(x, parse_window_id(args.rest()[0]));
  unsigned long mark = x.errors();
  bool pingable = takes_protocol(x, w, "_NET_WM_PING");
  if (x.failed_since(mark)) throw ProbeError("no such window: " + args.rest()[0]);
  if (!pingable) throw ProbeError("window " + args.rest()[0] + " does not take _NET_WM_PING");
  // The answers come to the root window, to those who select its structure or substructure
  // events, as toolkits differ in which they send them for.
  XSelectInput(x.get(), x.root(), StructureNotifyMask | SubstructureNotifyMask);
  XSync(x.get(), False);

  Deadline deadline(timeout_s);
  auto window_manager = [&] {
    if (!through_window_manager(x, deadline)) {
      throw ProbeError("the window manager did not pass on a request within " +
                       format_seconds(timeout_s));
    }
  };
  // One full exchange: the window manager passes on what it was sent (a click it grabbed, say) to
  // the program, the program answers, the window manager deals with the answer.
  window_manager();
  // Two pings: a toolkit may answer a ping at once, while it still holds input events read along
  // with it for later handling; the second ping is read only after those were handled.
  for (long round = 1; round <= 2; ++round) {
    if (!ping(x, w, (static_cast<long>(getpid()) << 2) + round, deadline)) {
      throw ProbeError("the program of window " + args.rest()[0] +
                       " did not answer a ping within " + format_seconds(timeout_s));
    }
  }
  window_manager();
  return 0;
}

}  // namespace xprobe
