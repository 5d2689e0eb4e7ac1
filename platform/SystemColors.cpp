/*
 * Converts a colour to 0xRRGGBB: a plain colour has its bytes reordered, and one with any high
 * byte set is looked up in the application's palette.
 */
#include "SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace {

// Blends two colours channel by channel, giving b percentB percent; 25 percent of 200 over 0 gives
// (0*75+200*25)/100 = 50, truncated.
QRgb Mix(QColor a, QColor b, int percentB) {
  auto part = [&](int x, int y) { return (x * (100 - percentB) + y * percentB) / 100; };
  return qRgb(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()));
}

}  // namespace

std::uint32_t ColorToRGB(TColor color) {
  if ((color & 0xFF000000u) == 0) {
    // Stored as 0x00BBGGRR, so 0x000080FF (red FF, green 80) becomes 0xFF8000.
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
  }
  const QPalette palette = QApplication::palette();
  QRgb rgb = 0;
  switch (color) {
    case clWindow:
      rgb = palette.color(QPalette::Base).rgb();
      break;
    case clWindowText:
      rgb = palette.color(QPalette::WindowText).rgb();
      break;
    case clBtnFace:
      rgb = palette.color(QPalette::Button).rgb();
      break;
    case clBtnShadow:
      rgb = palette.color(QPalette::Dark).rgb();
      break;
    case clBtnText:
      rgb = palette.color(QPalette::ButtonText).rgb();
      break;
    case clBtnHighlight:
      rgb = palette.color(QPalette::Light).rgb();
      break;
    case clGradientInactiveCaption:
      // The scheme has no such colour: a light tint of its selection colour stands in.
      rgb = Mix(palette.color(QPalette::Base),
                palette.color(QPalette::Inactive, QPalette::Highlight), 25);
      break;
    default:
      rgb = palette.color(QPalette::Window).rgb();
      break;
  }
  // Drops the alpha byte that QRgb carries.
  return rgb & 0xFFFFFF;
}
