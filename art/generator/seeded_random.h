#pragma once

#include <cstdint>

// SplitMix64: tiny and identical on every compiler and library, so the pictures come out
// byte for byte the same on every run (std:: distributions are not portable in that way).
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

  // Uniform in [lo, hi).
  double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  std::uint64_t state_;
};

// A value fixed by two integer coordinates and a seed: the same cell always gets the same
// value, whatever order the cells are visited in.
inline double hashUnit(std::int64_t x, std::int64_t y, std::uint64_t seed) {
  SeededRandom r(seed ^ (static_cast<std::uint64_t>(x) * 0x9e3779b97f4a7c15ULL) ^
                 (static_cast<std::uint64_t>(y) * 0xc2b2ae3d27d4eb4fULL));
  return r.unit();
}
