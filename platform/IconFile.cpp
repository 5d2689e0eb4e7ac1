/*
 * Reads an icon file's header and first directory entry, then checks that the image it points at
 * is a 4-bit bitmap whose palette, colour bits and mask all fit inside the entry. It then expands
 * that image top-down into 32-bit ARGB pixels.
 */
#include "IconFile.h"

#include <string>

#include "ByteOrder.h"
#include "Exceptions.h"

TBitmap DecodeIcon(const unsigned char* data, std::size_t size) {
  auto fail = [](const char* why) -> TBitmap {
    throw EInvalidGraphic(std::string("Icon: ") + why);
  };
  // The header is 6 bytes and one directory entry 16; anything shorter, or without reserved 0,
  // type 1 and at least one image, is refused.
  if (size < 6 + 16 || LittleEndian16(data) != 0 || LittleEndian16(data + 2) != 1 ||
      LittleEndian16(data + 4) < 1)
    return fail("not an icon file");
  std::uint32_t length = LittleEndian32(data + 6 + 8), offset = LittleEndian32(data + 6 + 12);
  if (offset > size || length > size - offset || length < 40) return fail("bad directory entry");
  const unsigned char* dib = data + offset;
  int width = static_cast<int>(LittleEndian32(dib + 4));
  // The stored height covers the colour image and the mask, so a 32x32 icon stores 64.
  int height = static_cast<int>(LittleEndian32(dib + 8)) / 2;  // the XOR image above the AND mask
  if (LittleEndian16(dib + 14) != 4 || width <= 0 || width > 256 || height <= 0 || height > 256)
    return fail("only 16-colour images up to 256 pixels are read");
  std::uint32_t headerSize = LittleEndian32(dib);
  // Rows are padded to 4 bytes: 32 pixels give 16 colour bytes and 4 mask bytes, and 5 pixels give
  // 4 and 4.
  std::size_t xorStride = ((static_cast<std::size_t>(width) * 4 + 31) / 32) * 4;
  std::size_t andStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
  std::size_t needed = headerSize + 16 * 4 + (xorStride + andStride) * height;
  if (headerSize < 40 || needed > length) return fail("image data cut short");
  const unsigned char* palette = dib + headerSize;
  const unsigned char* xorBits = palette + 16 * 4;
  const unsigned char* andBits = xorBits + xorStride * height;
  TBitmap out;
  out.width = width;
  out.height = height;
  out.pixels.reset(new std::uint32_t[static_cast<std::size_t>(width) * height]);
  for (int y = 0; y < height; ++y) {
    int row = height - 1 - y;  // stored bottom-up
    for (int x = 0; x < width; ++x) {
      unsigned char pair = xorBits[row * xorStride + x / 2];
      // Even columns take the high nibble, odd columns the low one.
      unsigned index = x % 2 ? pair & 0x0F : pair >> 4;
      bool transparent = andBits[row * andStride + x / 8] & (0x80 >> (x % 8));
      const unsigned char* bgr = palette + index * 4;
      out.pixels[static_cast<std::size_t>(y) * width + x] =
          transparent ? 0u : 0xFF000000u | bgr[2] << 16 | bgr[1] << 8 | bgr[0];
    }
  }
  return out;
}
