#include "ico_writer.h"

#include <QByteArray>
#include <QFile>

namespace {

void put16(QByteArray& out, std::uint16_t v) {
  out.append(static_cast<char>(v & 0xff));
  out.append(static_cast<char>(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((v >> shift) & 0xff));
}

}  // namespace

bool writeIco(const Icon16& icon, const QString& path) {
  constexpr int n = Icon16::kSize;
  constexpr std::uint32_t kHeaderSize = 40;
  constexpr std::uint32_t kPaletteSize = 16 * 4;
  constexpr std::uint32_t kXorSize = n * n / 2;    // 4 bits a pixel, rows of 16 bytes
  constexpr std::uint32_t kAndSize = n * (n / 8);  // 1 bit a pixel, rows of 4 bytes
  constexpr std::uint32_t kImageSize = kHeaderSize + kPaletteSize + kXorSize + kAndSize;
  constexpr std::uint32_t kImageOffset = 6 + 16;

  QByteArray out;
  // ICONDIR
  put16(out, 0);  // reserved
  put16(out, 1);  // type: icon
  put16(out, 1);  // one image
  // ICONDIRENTRY
  out.append(static_cast<char>(n));
  out.append(static_cast<char>(n));
  out.append(static_cast<char>(16));  // colours in the palette
  out.append(static_cast<char>(0));
  put16(out, 1);  // planes
  put16(out, 4);  // bits a pixel
  put32(out, kImageSize);
  put32(out, kImageOffset);
  // BITMAPINFOHEADER: the height counts the XOR bitmap and the AND mask together.
  put32(out, kHeaderSize);
  put32(out, n);
  put32(out, 2 * n);
  put16(out, 1);
  put16(out, 4);
  put32(out, 0);  // BI_RGB
  put32(out, kXorSize + kAndSize);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  for (QRgb c : icon.palette) {
    out.append(static_cast<char>(qBlue(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qRed(c)));
    out.append(static_cast<char>(0));
  }
  // Both bitmaps are stored bottom row first. Transparent pixels are black in the XOR bitmap
  // so that the mask alone decides what shows.
  for (int y = n - 1; y >= 0; --y) {
    for (int x = 0; x < n; x += 2) {
      auto at = [&](int px) {
        const int i = y * n + px;
        return icon.transparent[i] ? 0 : (icon.index[i] & 0x0f);
      };
      out.append(static_cast<char>((at(x) << 4) | at(x + 1)));
    }
  }
  for (int y = n - 1; y >= 0; --y) {
    for (int byte = 0; byte < n / 8; ++byte) {
      int bits = 0;
      for (int b = 0; b < 8; ++b) {
        if (icon.transparent[y * n + byte * 8 + b]) bits |= 0x80 >> b;
      }
      out.append(static_cast<char>(bits));
    }
  }

  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  return file.write(out) == out.size();
}
