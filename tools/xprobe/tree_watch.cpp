#include "tree_watch.h"

#include "client_windows.h"

namespace xprobe {
namespace {

// A client inside a window manager's frame reports its mapping only to the frame.
void watch_top_level(XDisplay& x, Window w) {
  XSelectInput(x.get(), w, SubstructureNotifyMask);
}

}  // namespace

bool wait_for_tree(XDisplay& x, const Deadline& deadline, const std::function<bool()>& satisfied) {
  // Listen first, then look: a change between the two still wakes us.
  XSelectInput(x.get(), x.root(), SubstructureNotifyMask);
  for (Window top : children_of(x, x.root())) watch_top_level(x, top);
  XSync(x.get(), False);
  for (;;) {
    if (satisfied()) return true;
    if (x.wait(deadline) == XDisplay::Wake::Timeout) return false;
    while (XPending(x.get()) > 0) {
      XEvent event;
      XNextEvent(x.get(), &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == x.root()) {
        watch_top_level(x, event.xcreatewindow.window);
      }
    }
  }
}

}  // namespace xprobe
