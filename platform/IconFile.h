// The Windows icon file format.
#pragma once

#include <cstddef>

#include "Bitmap.h"

// Decodes the first image of an icon file with 4 bits per pixel (the AND mask makes pixels
// transparent, 0x00000000); raises EInvalidGraphic for anything else.
TBitmap DecodeIcon(const unsigned char* data, std::size_t size);
