// A JPEG picture, decoded by libjpeg.
#pragma once

#include <cstddef>
#include <string>

#include "Bitmap.h"

class TJPEGImage {
 public:
  // Decodes `size` bytes of JPEG data; raises EInvalidGraphic naming `name` when they are not a
  // picture that can be decoded.
  void LoadFromMemory(const unsigned char* data, std::size_t size, const std::string& name);

  int Width() const { return bitmap_.width; }
  int Height() const { return bitmap_.height; }
  const TBitmap& Bitmap() const { return bitmap_; }

 private:
  TBitmap bitmap_;
};
