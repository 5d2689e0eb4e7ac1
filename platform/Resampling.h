// How a picture's drawn copy is made from its stored rows, which come one at a time, top to
// bottom, as they are decoded, so that the whole stored picture never has to be held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "Bitmap.h"

enum class Resampling {
  // The system's stretching copy: each drawn pixel is one stored pixel, the others dropped
  // (or repeated when enlarging), never averaged.
  DropRows,
  // Each drawn pixel is the average of the stored pixels it covers, weighted by how much of
  // each it covers, so that thin lines stay whole, only paler.
  AreaAverage,
};

class RowResampler {
 public:
  virtual ~RowResampler() = default;
  // The next stored row, of the stored width, as 0xFFRRGGBB words.
  virtual void AddRow(const std::uint32_t* row) = 0;
  // The drawn copy, once every stored row has been added.
  TBitmap Take() { return std::move(out_); }

 protected:
  RowResampler(int w, int h);
  std::uint32_t* OutRow(int y) {
    return out_.pixels.get() + static_cast<std::size_t>(y) * out_.width;
  }
  TBitmap out_;
};

// A resampler of a sourceW x sourceH picture to w x h; all sizes above zero.
std::unique_ptr<RowResampler> MakeRowResampler(Resampling how, int sourceW, int sourceH, int w,
                                               int h);
