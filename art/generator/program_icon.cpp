#include "program_icon.h"

#include <QImage>
#include <QPainter>

namespace {

// The 16 colours of the standard palette; index 0 is black, which the icon format needs
// under transparent pixels.
constexpr std::array<QRgb, 16> kPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
constexpr QRgb kBlack = kPalette[0];
constexpr QRgb kOlive = kPalette[3];
constexpr QRgb kSilver = kPalette[7];
constexpr QRgb kGrey = kPalette[8];
constexpr QRgb kYellow = kPalette[11];
constexpr QRgb kWhite = kPalette[15];

void box(QImage& img, int x, int y, int w, int h, QRgb c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) img.setPixel(i, j, c);
}

}  // namespace

Icon16 paintProgramIcon() {
  constexpr int n = Icon16::kSize;
  QImage img(n, n, QImage::Format_ARGB32);
  img.fill(Qt::transparent);

  // Shackle: an arch of steel, outlined in black, its legs going into the body.
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(kBlack));
    p.drawRoundedRect(QRect(8, 1, 16, 17), 7, 7);
    p.setBrush(QColor::fromRgb(kSilver));
    p.drawRoundedRect(QRect(9, 2, 14, 15), 6, 6);
    p.setBrush(QColor::fromRgb(kBlack));
    p.drawRoundedRect(QRect(12, 5, 8, 13), 3, 3);
  }
  // Hollow of the arch shows the desktop.
  for (int y = 6; y < 14; ++y)
    for (int x = 13; x < 19; ++x) img.setPixel(x, y, 0x00000000);
  // Light on the left leg, shade on the right one.
  box(img, 10, 6, 1, 8, kWhite);
  box(img, 21, 6, 1, 8, kGrey);

  // Body: yellow brass with a lit top-left edge and a shaded bottom-right edge.
  box(img, 4, 13, 24, 18, kBlack);
  box(img, 5, 14, 22, 16, kYellow);
  box(img, 5, 14, 22, 1, kWhite);
  box(img, 5, 14, 1, 16, kWhite);
  box(img, 5, 29, 22, 1, kOlive);
  box(img, 26, 15, 1, 15, kOlive);
  box(img, 6, 28, 20, 1, kOlive);
  // Keyhole.
  box(img, 14, 17, 4, 1, kBlack);
  box(img, 13, 18, 6, 3, kBlack);
  box(img, 14, 21, 4, 1, kBlack);
  box(img, 15, 22, 2, 4, kBlack);

  Icon16 icon;
  icon.palette = kPalette;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const QRgb c = img.pixel(x, y);
      const int i = y * n + x;
      icon.transparent[i] = qAlpha(c) == 0;
      icon.index[i] = 0;
      for (int k = 0; k < 16; ++k) {
        if ((kPalette[k] & 0xffffff) == (c & 0xffffff))
          icon.index[i] = static_cast<std::uint8_t>(k);
      }
    }
  }
  return icon;
}
