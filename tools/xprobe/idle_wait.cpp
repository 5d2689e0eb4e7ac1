/*
 * Polls a process's CPU ticks into an IdleWatch until it reports idle, sleeping on the X
 * connection between samples. X events that arrive while waiting are passed on to the caller's
 * handler. A process that disappears before going idle is reported by throwing, not by returning
 * nullopt.
 */
#include "idle_wait.h"

#include <algorithm>

#include "probe_error.h"
#include "proc_stats.h"

namespace xprobe {
namespace {

// Finer than the 10 ms clock tick the CPU time grows by, so no growth is seen late.
constexpr double kSampleMs = 2.0;

long long ticks_of(pid_t pid) {
  auto ticks = read_cpu_ticks(pid);
  // An empty result from read_cpu_ticks is treated as the process having ended.
  if (!ticks) throw ProbeError("process " + std::to_string(pid) + " ended before going idle");
  return *ticks;
}

}  // namespace

IdleWatch start_idle_watch(pid_t pid) {
  long long ticks = ticks_of(pid);
  return IdleWatch(now_ms(), ticks);
}

std::optional<double> wait_until_idle(XDisplay& x, pid_t pid, IdleWatch& watch,
                                      const Deadline& deadline, const EventHandler& on_event) {
  for (;;) {
    double now = now_ms();
    watch.sample(now, ticks_of(pid));
    // Idle is checked before the deadline, so an idle time reached right as the deadline passes is
    // still returned.
    if (auto idle = watch.idle_time()) return idle;
    if (deadline.passed()) return std::nullopt;
    // Sleeps until the next sample, the moment the quiet wait could end, or the deadline,
    // whichever comes first.
    double wake = std::min({now + kSampleMs, watch.next_decision_ms(), deadline.end_ms()});
    if (x.wait(Deadline::at_ms(wake)) == XDisplay::Wake::Event) {
      // Every queued event is drained, each stamped with its own delivery time.
      while (XPending(x.get()) > 0) {
        XEvent event;
        XNextEvent(x.get(), &event);
        on_event(event, now_ms());
      }
    }
  }
}

}  // namespace xprobe
