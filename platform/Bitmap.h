// A decoded picture in memory: 32-bit pixels, 0xFFRRGGBB, rows top to bottom.
#pragma once

#include <cstdint>
#include <memory>

struct TBitmap {
  int width = 0;
  int height = 0;
  std::unique_ptr<std::uint32_t[]> pixels;

  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
