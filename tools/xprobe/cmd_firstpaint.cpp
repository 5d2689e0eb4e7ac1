// xprobe firstpaint: launch a program, time its first window's mapping and first full paint.
#include <signal.h>

#include <cstdio>

#include "child_process.h"
#include "close_request.h"
#include "commands.h"
#include "paint_tracker.h"
#include "probe_error.h"

namespace xprobe {
namespace {

constexpr double kSettleMs = 300.0;
constexpr double kCloseGraceS = 2.0;

void drain_events(XDisplay& x, PaintTracker& tracker) {
  while (XPending(x.get()) > 0) {
    XEvent event;
    XNextEvent(x.get(), &event);
    tracker.handle(event, now_ms());
  }
}

void wait_for_paint(XDisplay& x, PaintTracker& tracker, ChildProcess& child,
                    const std::string& name, double timeout_s) {
  Deadline deadline(timeout_s);
  while (!tracker.painted()) {
    Deadline wake = deadline;
    if (auto quiet = tracker.quiet_end(); quiet && *quiet < deadline.end_ms()) {
      wake = Deadline::at_ms(*quiet);
    }
    switch (x.wait(wake, child.exit_fd())) {
      case XDisplay::Wake::OtherFd:
        child.wait_exit(Deadline(kCloseGraceS));
        throw ProbeError(name + " " + child.exit_description() + " before " +
                         (tracker.mapped() ? "painting its window" : "mapping a window"));
      case XDisplay::Wake::Timeout:
        if (!deadline.passed()) break;
        tracker.check_quiet(now_ms());
        if (tracker.painted()) break;
        throw ProbeError("timed out after " + format_seconds(timeout_s) + " waiting for " + name +
                         " to " + (tracker.mapped() ? "paint its window" : "map a window"));
      case XDisplay::Wake::Event:
        drain_events(x, tracker);
        break;
    }
    tracker.check_quiet(now_ms());
  }
}

// Keeps the event queue moving while the program settles after its first paint.
void settle(XDisplay& x, PaintTracker& tracker, ChildProcess& child) {
  Deadline settled = Deadline::at_ms(now_ms() + kSettleMs);
  while (x.wait(settled, child.exit_fd()) == XDisplay::Wake::Event) drain_events(x, tracker);
}

void close_program(XDisplay& x, Window w, ChildProcess& child, const std::string& name) {
  if (!send_close_request(x, w)) {
    fprintf(stderr, "xprobe firstpaint: %s's window takes no WM_DELETE_WINDOW; killing it\n",
            name.c_str());
  } else if (!child.wait_exit(Deadline(kCloseGraceS))) {
    fprintf(stderr, "xprobe firstpaint: %s did not exit within %.0f s of the close request\n",
            name.c_str(), kCloseGraceS);
  }
  // Also ends helpers the program left behind in its group.
  if (kill(-child.pid(), 0) == 0 || !child.wait_exit(Deadline(0))) child.kill_group();
}

}  // namespace

int run_firstpaint(CommandArgs& args) {
  const char* usage = "xprobe firstpaint [--timeout S] -- CMD ARGS...";
  std::vector<std::string> command = args.take_command();  // first: CMD may have its own options
  double timeout_s = args.take_seconds("--timeout", 10.0);
  args.expect_count(0, usage);
  if (command.empty()) throw UsageError(std::string("usage: ") + usage);
  const std::string& name = command[0];

  XDisplay x;
  PaintTracker tracker(x);
  tracker.arm();
  double start_ms = now_ms();
  ChildProcess child(command);
  tracker.set_owner_group(child.pid());

  wait_for_paint(x, tracker, child, name, timeout_s);
  settle(x, tracker, child);
  long peak_kb = read_peak_rss_kb(tracker.window_pid().value_or(child.pid()));
  if (peak_kb < 0) throw ProbeError(name + " exited before its memory could be read");
  close_program(x, tracker.window(), child, name);

  printf("%.1f %.1f %ld %s\n", tracker.map_time() - start_ms, tracker.paint_time() - start_ms,
         peak_kb, tracker.covered_whole_window() ? "full" : "quiet");
  return 0;
}

}  // namespace xprobe
