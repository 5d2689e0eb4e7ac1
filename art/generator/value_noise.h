#pragma once

#include <cstdint>

// Smooth fractal value noise in [0, 1], used for the faint cloudy patches on the walls.
// `scale` is the size in pixels of the coarsest features.
double cloudNoise(double x, double y, double scale, std::uint64_t seed, int octaves = 4);
