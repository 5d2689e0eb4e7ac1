#pragma once

#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>

// One 32x32 icon image in 16 colours, as the classic icon file format stores it.
struct Icon16 {
  static constexpr int kSize = 32;
  std::array<QRgb, 16> palette{};
  // Palette index of each pixel, rows top to bottom.
  std::array<std::uint8_t, kSize * kSize> index{};
  // True where the desktop shows through.
  std::array<bool, kSize * kSize> transparent{};
};

// Writes ICONDIR, one ICONDIRENTRY, BITMAPINFOHEADER (double height), the 16-entry palette,
// the 4-bit XOR bitmap bottom-up and the 1-bit AND mask. Returns false if the file cannot be
// written.
bool writeIco(const Icon16& icon, const QString& path);
