/*
 * Nearest-neighbour resizing: an empty source or a size that isn't positive gives an empty bitmap,
 * and otherwise each output pixel copies one source pixel.
 */
#include "Bitmap.h"

#include <vector>

TBitmap ScaleNearest(const TBitmap& source, int w, int h) {
  TBitmap out;
  if (source.Empty() || w <= 0 || h <= 0) return out;
  out.width = w;
  out.height = h;
  out.pixels.reset(new std::uint32_t[static_cast<size_t>(w) * h]);
  std::vector<int> column(static_cast<size_t>(w));
  // Source columns are worked out once for all rows; 1000 wide to 800 maps x=799 to 799*1000/800 =
  // 998, with long long keeping the product from overflowing.
  for (int x = 0; x < w; ++x)
    column[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * source.width / w);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* from =
        &source.pixels[static_cast<size_t>(static_cast<long long>(y) * source.height / h) *
                       source.width];
    std::uint32_t* to = &out.pixels[static_cast<size_t>(y) * w];
    for (int x = 0; x < w; ++x) to[x] = from[column[static_cast<size_t>(x)]];
  }
  return out;
}
