/*
 * Blends several octaves of smoothly interpolated lattice noise, each octave using seed plus its
 * index, into one weighted average per point.
 */
#include "value_noise.h"

#include <cmath>

#include "seeded_random.h"

namespace {

double smooth(double t) {
  return t * t * (3.0 - 2.0 * t);
}

double lattice(double x, double y, std::uint64_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  const double tx = smooth(x - fx);
  const double ty = smooth(y - fy);
  const double a = hashUnit(ix, iy, seed);
  const double b = hashUnit(ix + 1, iy, seed);
  const double c = hashUnit(ix, iy + 1, seed);
  const double d = hashUnit(ix + 1, iy + 1, seed);
  // The corner values are blended along x on both rows, then between the rows along y; smooth(t)
  // has zero slope at 0 and 1 (0.25 gives 0.15625), so cell edges leave no crease.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

}  // namespace

double cloudNoise(double x, double y, double scale, std::uint64_t seed, int octaves) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  double frequency = 1.0 / scale;
  for (int o = 0; o < octaves; ++o) {
    sum += weight * lattice(x * frequency, y * frequency, seed + static_cast<std::uint64_t>(o));
    total += weight;
    weight *= 0.5;
    frequency *= 2.0;
  }
  // Weights 1, 0.5, 0.25, 0.125 sum to 1.875 for four octaves, so the division keeps a weighted
  // average of lattice values.
  return sum / total;
}
