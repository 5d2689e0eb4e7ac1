/*
 * Keeps the time of the last CPU growth and the last sample, and reports idle once the two are at
 * least quiet_ms apart.
 */
#include "idle_watch.h"

#include <algorithm>

namespace xprobe {

IdleWatch::IdleWatch(double t_ms, long long ticks, double quiet_ms)
    : quiet_ms_(quiet_ms), last_growth_ms_(t_ms), ticks_(ticks), last_sample_ms_(t_ms) {}

void IdleWatch::sample(double t_ms, long long ticks) {
  // Only an increase moves the growth time. Equal readings just advance the sample time.
  if (ticks > ticks_) last_growth_ms_ = t_ms;
  ticks_ = ticks;
  last_sample_ms_ = t_ms;
}

void IdleWatch::saw_activity(double t_ms) {
  // max keeps a late report of older activity from moving the growth time backwards.
  last_growth_ms_ = std::max(last_growth_ms_, t_ms);
}

std::optional<double> IdleWatch::idle_time() const {
  // With quiet 100, growth at 500 and a sample at 600, the result is 500. A sample at 599 gives
  // nullopt. Because the constructor counts its start as growth, a process that is already idle
  // reports its start time.
  if (last_sample_ms_ - last_growth_ms_ < quiet_ms_) return std::nullopt;
  return last_growth_ms_;
}

}  // namespace xprobe
