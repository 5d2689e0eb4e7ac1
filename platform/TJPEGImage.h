// A JPEG picture, decoded by libjpeg. It keeps the compressed data and decodes it at the size
// it is drawn at, so the full-size picture never has to be held in memory.
#pragma once

#include <cstddef>
#include <string>

#include "Bitmap.h"
#include "Resampling.h"

class TJPEGImage {
 public:
  // Takes `size` bytes of JPEG data, which must outlive the picture, and reads its header;
  // raises EInvalidGraphic naming `name` when they are not a picture that can be decoded.
  void LoadFromMemory(const unsigned char* data, std::size_t size, const std::string& name);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The picture copied to w x h, as the system's stretching copy does it unless asked
  // otherwise; at the stored size, the picture itself. Raises EInvalidGraphic when the data
  // turn out to be damaged.
  TBitmap Draw(int w, int h, Resampling how = Resampling::DropRows) const;
  TBitmap Bitmap() const { return Draw(width_, height_); }

 private:
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
};
