#pragma once

#include <time.h>

#include <algorithm>

namespace xprobe {

// Milliseconds on the monotonic clock; wall-clock jumps must not bend measurements.
inline double now_ms() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

class Deadline {
 public:
  explicit Deadline(double seconds) : end_ms_(now_ms() + seconds * 1e3) {}
  static Deadline at_ms(double end_ms) {
    Deadline d(0);
    d.end_ms_ = end_ms;
    return d;
  }

  bool passed() const { return now_ms() >= end_ms_; }
  // Whole milliseconds left, rounded up so poll() never wakes a hair early.
  int poll_timeout() const { return static_cast<int>(std::max(0.0, end_ms_ - now_ms()) + 0.999); }
  double end_ms() const { return end_ms_; }

 private:
  double end_ms_;
};

}  // namespace xprobe
