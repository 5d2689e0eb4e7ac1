/*
 * Drives a PaintTracker from the X connection. wait_for_paint sleeps until events arrive, the
 * tracker's quiet end, the deadline, or another descriptor becomes readable, and feeds events and
 * quiet checks until painting is settled. settle keeps draining events for a fixed time after
 * that.
 */
#include "paint_wait.h"

namespace xprobe {
namespace {

void drain_events(XDisplay& x, PaintTracker& tracker) {
  while (XPending(x.get()) > 0) {
    XEvent event;
    XNextEvent(x.get(), &event);
    tracker.handle(event, now_ms());
  }
}

}  // namespace

PaintWait wait_for_paint(XDisplay& x, PaintTracker& tracker, const Deadline& deadline,
                         int other_fd) {
  while (!tracker.painted()) {
    Deadline wake = deadline;
    // The quiet end replaces the deadline only when it comes sooner.
    if (auto quiet = tracker.quiet_end(); quiet && *quiet < deadline.end_ms()) {
      wake = Deadline::at_ms(*quiet);
    }
    switch (x.wait(wake, other_fd)) {
      case XDisplay::Wake::OtherFd:
        return PaintWait::OtherFd;
      case XDisplay::Wake::Timeout:
        // A timeout before the deadline is the quiet end, which check_quiet below settles.
        if (!deadline.passed()) break;
        // One last check, in case the quiet end and the deadline coincide.
        tracker.check_quiet(now_ms());
        if (tracker.painted()) break;
        return PaintWait::Timeout;
      case XDisplay::Wake::Event:
        drain_events(x, tracker);
        break;
    }
    tracker.check_quiet(now_ms());
  }
  return PaintWait::Painted;
}

bool settle(XDisplay& x, PaintTracker& tracker, double ms, int other_fd) {
  Deadline settled = Deadline::at_ms(now_ms() + ms);
  for (;;) {
    switch (x.wait(settled, other_fd)) {
      case XDisplay::Wake::Event:
        drain_events(x, tracker);
        break;
      case XDisplay::Wake::OtherFd:
        return false;
      case XDisplay::Wake::Timeout:
        return true;
    }
  }
}

}  // namespace xprobe
