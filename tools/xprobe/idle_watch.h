#pragma once

#include <optional>

namespace xprobe {

// Decides from samples of a process's CPU time when it went idle: the time of the last sample
// that saw the CPU time grow, or of the last other sign of work, once it then stayed the same for
// `quiet_ms`.
class IdleWatch {
 public:
  static constexpr double kQuietMs = 100.0;

  // `t_ms` and `ticks` are the first sample: growth is counted from there on.
  IdleWatch(double t_ms, long long ticks, double quiet_ms = kQuietMs);

  void sample(double t_ms, long long ticks);
  // The process was seen at work at `t_ms` some other way, say by its drawing. The CPU time grows
  // in 10 ms clock ticks, so work that ends within a tick may not show in it.
  void saw_activity(double t_ms);
  // When the process stopped using the processor, once that is settled.
  std::optional<double> idle_time() const;
  // When to look again: the moment the quiet wait would end.
  double next_decision_ms() const { return last_growth_ms_ + quiet_ms_; }

 private:
  double quiet_ms_;
  double last_growth_ms_;
  long long ticks_;
  double last_sample_ms_;
};

}  // namespace xprobe
