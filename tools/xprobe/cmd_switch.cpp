// xprobe switch: click, with XTEST, what makes one program start another, and time the new
// program's window from the click to its mapping and its first full paint.
#include <chrono>
#include <cstdio>
#include <thread>

#include "client_windows.h"
#include "commands.h"
#include "paint_tracker.h"
#include "paint_wait.h"
#include "probe_error.h"
#include "window_image.h"
#include "xtest_pointer.h"

namespace xprobe {
namespace {

// Lets the pointer's hover effects pass before the click, so the old program is idle then.
constexpr double kHoverSettleMs = 50.0;
// As firstpaint: the new window gets its late repaints over before the next measurement.
constexpr double kSettleMs = 300.0;

}  // namespace

int run_switch(CommandArgs& args) {
  const char* usage = "xprobe switch WID X Y --to-class NAME [--timeout S]";
  std::string wanted = args.take_option("--to-class");
  double timeout_s = args.take_seconds("--timeout", 10.0);
  args.expect_count(3, usage);
  if (wanted.empty()) throw UsageError(std::string("usage: ") + usage);
  int px = parse_int(args.rest()[1], "X"), py = parse_int(args.rest()[2], "Y");

  XDisplay x;
  Window w = resolve_client(x, parse_window_id(args.rest()[0]));
  unsigned long mark = x.errors();
  ClientGeometry g = read_client_geometry(x, w);
  if (x.failed_since(mark)) throw ProbeError("no such window: " + args.rest()[0]);
  XTestPointer pointer(x);
  pointer.move_to(g, px, py);
  std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kHoverSettleMs));
  PaintTracker tracker(x);
  tracker.set_wanted_class(wanted);
  tracker.arm();

  double pressed_ms = now_ms();
  pointer.click();
  switch (wait_for_paint(x, tracker, Deadline::at_ms(pressed_ms + timeout_s * 1e3))) {
    case PaintWait::Painted:
      break;
    case PaintWait::OtherFd:
    case PaintWait::Timeout:
      throw ProbeError("timed out after " + format_seconds(timeout_s) + " waiting for a window " +
                       "of class " + wanted + " to " + (tracker.mapped() ? "paint" : "be mapped"));
  }
  settle(x, tracker, kSettleMs);
  printf("%.1f %.1f %s\n", tracker.map_time() - pressed_ms, tracker.paint_time() - pressed_ms,
         tracker.covered_whole_window() ? "full" : "quiet");
  return 0;
}

}  // namespace xprobe
