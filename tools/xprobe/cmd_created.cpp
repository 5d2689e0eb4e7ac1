// xprobe created: report every window made on the display from the moment it says "ready".
#include <cstdio>

#include "commands.h"
#include "x_display.h"

namespace xprobe {

int run_created(CommandArgs& args) {
  double timeout_s = args.take_seconds("--timeout", 60.0);
  args.expect_count(0, "xprobe created [--timeout S]");
  XDisplay x;
  // A program's first window is a child of the root, so a program that makes any window shows
  // here. Once the server has the selection (the sync), no window made later goes unseen.
  XSelectInput(x.get(), x.root(), SubstructureNotifyMask);
  XSync(x.get(), False);
  printf("ready\n");
  fflush(stdout);
  Deadline deadline(timeout_s);
  while (x.wait(deadline) == XDisplay::Wake::Event) {
    while (XPending(x.get()) > 0) {
      XEvent event;
      XNextEvent(x.get(), &event);
      if (event.type != CreateNotify || event.xcreatewindow.parent != x.root()) continue;
      printf("%lu\n", event.xcreatewindow.window);
      fflush(stdout);
    }
  }
  return 0;
}

}  // namespace xprobe
