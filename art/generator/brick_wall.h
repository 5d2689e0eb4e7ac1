#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>

// The tiled wall that every window of the package stands on: small tiles in offset rows,
// steel blue darkening towards the bottom and a little towards the left, faint lighter cloudy
// patches, and across the top a near-black strip of the same tiles closed by a thin metallic
// line with a dark shadow under it. All lengths are for the 1600x960 picture.
struct BrickWallStyle {
  std::uint64_t seed = 1;
  int darkStripRows = 80;                    // rows of near-black tiles at the top
  int lineRows = 7;                          // the metallic line right under the strip
  int shadowRows = 10;                       // the shadow fading out under the line
  QRgb upperBlue = qRgb(0x35, 0x4b, 0x6a);   // average of the upper half
  QRgb bottomBlue = qRgb(0x1b, 0x24, 0x36);  // average at the bottom edge
  QRgb lineLight = qRgb(0x82, 0x80, 0x7e);   // lightest pixel of the metallic line
};

QImage paintBrickWall(QSize size, const BrickWallStyle& style);
