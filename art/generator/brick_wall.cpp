#include "brick_wall.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "seeded_random.h"
#include "value_noise.h"

namespace {

constexpr int kTileWidth = 23;
constexpr int kTileHeight = 16;
// Joints and bevels are at least two pixels wide: the programs shrink the picture by
// dropping rows and columns, and one-pixel details would vanish in every other tile.
constexpr int kJoint = 2;

double smoothstep(double a, double b, double v) {
  const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// Brightness of one pixel of the tile pattern, 1.0 being a plain tile face.
double tileShade(int x, int y, std::uint64_t seed, double contrast) {
  const int row = y / kTileHeight;
  // Every other row is shifted by half a tile.
  const int shifted = x + (row % 2 ? kTileWidth / 2 + 1 : 0);
  const int column = shifted / kTileWidth;
  const int lx = shifted - column * kTileWidth;
  const int ly = y - row * kTileHeight;
  const int faceW = kTileWidth - kJoint;
  const int faceH = kTileHeight - kJoint;
  if (lx >= faceW || ly >= faceH) return 1.0 - 0.55 * contrast;  // joint

  const double tile = 1.0 + contrast * (hashUnit(column, row, seed) - 0.5) * 0.22;
  double shade = tile;
  // Light falls from the top left: a lit upper and left rim, a shaded lower and right rim.
  const double top[] = {0.24, 0.11};
  const double left[] = {0.16, 0.07};
  const double bottom[] = {-0.26, -0.12};
  const double right[] = {-0.20, -0.09};
  if (ly < 2) shade += contrast * top[ly];
  if (lx < 2) shade += contrast * left[lx];
  if (faceH - 1 - ly < 2) shade += contrast * bottom[faceH - 1 - ly];
  if (faceW - 1 - lx < 2) shade += contrast * right[faceW - 1 - lx];
  // A faint grain on the face.
  shade += contrast * (hashUnit(x, y, seed + 17) - 0.5) * 0.06;
  return shade;
}

QRgb scaled(double r, double g, double b) {
  auto c = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
  return qRgb(c(r), c(g), c(b));
}

}  // namespace

QImage paintBrickWall(QSize size, const BrickWallStyle& style) {
  const int w = size.width();
  const int h = size.height();
  QImage image(size, QImage::Format_RGB32);
  const int lineTop = style.darkStripRows;
  const int wallTop = lineTop + style.lineRows;
  const int half = h / 2;

  // The blue wall's brightness first, then one factor that brings the upper half's average
  // to the wanted colour whatever the pattern, patches and edge darkening add up to.
  std::vector<double> shade(static_cast<size_t>(w) * h, 1.0);
  double upperSum = 0.0;
  long upperCount = 0;
  for (int y = wallTop; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double pattern = tileShade(x, y, style.seed, 1.0);
      const double leftEdge = 0.84 + 0.16 * smoothstep(0.0, w * 0.35, x);
      const double cloud = smoothstep(0.52, 0.78, cloudNoise(x, y, 230.0, style.seed + 3));
      const double s = pattern * leftEdge * (1.0 + 0.2 * cloud);
      shade[static_cast<size_t>(y) * w + x] = s;
      if (y < half) {
        upperSum += s;
        ++upperCount;
      }
    }
  }
  const double norm = upperCount ? upperCount / upperSum : 1.0;

  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (y < lineTop) {
      // Near-black strip of the same tiles, with just enough rim light to show them.
      for (int x = 0; x < w; ++x) {
        const double s = tileShade(x, y, style.seed, 2.2);
        line[x] = scaled(13 * s, 15 * s, 20 * s);
      }
      continue;
    }
    if (y < wallTop) {
      // Metallic line: brightest a third of the way down, with a slow sheen along it.
      static const double profile[] = {0.60, 0.84, 1.0, 0.93, 0.80, 0.64, 0.44};
      const int i = std::min<int>(y - lineTop, 6);
      for (int x = 0; x < w; ++x) {
        const double sheen =
            0.86 + 0.14 * std::pow(0.5 + 0.5 * std::cos((x - w * 0.3) / w * 2 * M_PI), 2.0);
        const double s = profile[i] * sheen;
        line[x] = scaled(qRed(style.lineLight) * s, qGreen(style.lineLight) * s,
                         qBlue(style.lineLight) * s);
      }
      continue;
    }
    // Steel blue over the upper half, darkening towards the bottom edge.
    const double t = smoothstep(half, h - 1, y);
    const double r = qRed(style.upperBlue) + (qRed(style.bottomBlue) - qRed(style.upperBlue)) * t;
    const double g =
        qGreen(style.upperBlue) + (qGreen(style.bottomBlue) - qGreen(style.upperBlue)) * t;
    const double b =
        qBlue(style.upperBlue) + (qBlue(style.bottomBlue) - qBlue(style.upperBlue)) * t;
    // The shadow that the metallic line casts on the wall.
    const double shadow = 0.3 + 0.7 * smoothstep(0.0, style.shadowRows, y - wallTop);
    for (int x = 0; x < w; ++x) {
      const double s = shade[static_cast<size_t>(y) * w + x] * norm * shadow;
      line[x] = scaled(r * s, g * s, b * s);
    }
  }
  return image;
}
