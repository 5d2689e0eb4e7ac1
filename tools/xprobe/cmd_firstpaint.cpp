// xprobe firstpaint: launch a program, time its first window's mapping and first full paint,
// and with --idle the moment it stops using the processor.
#include <signal.h>

#include <cstdio>

#include "child_process.h"
#include "close_request.h"
#include "commands.h"
#include "idle_wait.h"
#include "paint_tracker.h"
#include "paint_wait.h"
#include "probe_error.h"
#include "proc_stats.h"

namespace xprobe {
namespace {

constexpr double kSettleMs = 300.0;
constexpr double kCloseGraceS = 2.0;

[[noreturn]] void exited_early(PaintTracker& tracker, ChildProcess& child,
                               const std::string& name) {
  child.wait_exit(Deadline(kCloseGraceS));
  throw ProbeError(name + " " + child.exit_description() + " before " +
                   (tracker.mapped() ? "painting its window" : "mapping a window"));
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
  const char* usage = "xprobe firstpaint [--timeout S] [--idle] -- CMD ARGS...";
  std::vector<std::string> command = args.take_command();  // first: CMD may have its own options
  double timeout_s = args.take_seconds("--timeout", 10.0);
  bool until_idle = args.take_flag("--idle");
  args.expect_count(0, usage);
  if (command.empty()) throw UsageError(std::string("usage: ") + usage);
  const std::string& name = command[0];

  XDisplay x;
  PaintTracker tracker(x);
  tracker.arm();
  double start_ms = now_ms();
  Deadline deadline(timeout_s);
  ChildProcess child(command);
  tracker.set_owner_group(child.pid());

  switch (wait_for_paint(x, tracker, deadline, child.exit_fd())) {
    case PaintWait::Painted:
      break;
    case PaintWait::OtherFd:
      exited_early(tracker, child, name);
    case PaintWait::Timeout:
      throw ProbeError("timed out after " + format_seconds(timeout_s) + " waiting for " + name +
                       " to " + (tracker.mapped() ? "paint its window" : "map a window"));
  }
  pid_t pid = tracker.window_pid().value_or(child.pid());
  std::optional<double> idle_ms;
  if (until_idle) {
    IdleWatch watch = start_idle_watch(pid);
    idle_ms = wait_until_idle(x, pid, watch, deadline,
                              [&](const XEvent& event, double t) { tracker.handle(event, t); });
    if (!idle_ms) {
      throw ProbeError(name + " was still busy " + format_seconds(timeout_s) + " after launch");
    }
  } else {
    settle(x, tracker, kSettleMs, child.exit_fd());
  }
  long peak_kb = read_peak_rss_kb(pid);
  if (peak_kb < 0) throw ProbeError(name + " exited before its memory could be read");
  close_program(x, tracker.window(), child, name);

  printf("%.1f %.1f %ld %s", tracker.map_time() - start_ms, tracker.paint_time() - start_ms,
         peak_kb, tracker.covered_whole_window() ? "full" : "quiet");
  if (idle_ms) printf(" %.1f", *idle_ms - start_ms);
  printf("\n");
  return 0;
}

}  // namespace xprobe
