/*
 * Converts a pixel value to 0xRRGGBB by giving each channel its mask's shift and bit range. It
 * then scales the raw value to 0–255 with rounding.
 */
#pragma once

#include <cstdint>

namespace xprobe {

// Turns a TrueColor pixel value into 8-bit red, green and blue, whatever the channel masks.
class PixelFormat {
 public:
  PixelFormat(unsigned long red_mask, unsigned long green_mask, unsigned long blue_mask)
      : red_(red_mask), green_(green_mask), blue_(blue_mask) {}

  // 0xRRGGBB.
  uint32_t rgb(unsigned long pixel) const {
    return red_.value(pixel) << 16 | green_.value(pixel) << 8 | blue_.value(pixel);
  }

 private:
  class Channel {
   public:
    explicit Channel(unsigned long mask) : mask_(mask) {
      // For example, mask 0xF800 gives shift 11 and max 31.
      while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift_;
      }
      max_ = mask;
    }
    uint32_t value(unsigned long pixel) const {
      // A zero mask has no bits, so the channel reads as 0.
      if (max_ == 0) return 0;
      unsigned long raw = (pixel & mask_) >> shift_;
      // Adding max_/2 rounds to nearest. With max 31, raw 31 gives 255 and raw 16 gives 4095/31,
      // which is 132.
      return static_cast<uint32_t>((raw * 255 + max_ / 2) / max_);
    }

   private:
    unsigned long mask_;
    int shift_ = 0;
    unsigned long max_ = 0;
  };

  Channel red_, green_, blue_;
};

}  // namespace xprobe
