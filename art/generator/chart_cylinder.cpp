#include "chart_cylinder.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSub = 4;  // subsamples a pixel edge, for smooth outlines
constexpr double kTopTone = 0.78;

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb toned(QRgb c, double f) {
  return {qRed(c) * f, qGreen(c) * f, qBlue(c) * f};
}

}  // namespace

double cylinderShade(double u) {
  // A flat lit band in the middle keeps the bar's colour exact over several pixels.
  const double flat = 0.34;
  const double a = std::abs(u);
  if (a <= flat) return 1.0;
  const double t = std::min(1.0, (a - flat) / (1.0 - flat));
  return 1.0 - 0.48 * std::pow(t, 1.7);
}

void paintCylinder(QImage& image, const Cylinder& c) {
  const double r = c.radius;
  const double e = c.ellipseHalfHeight;
  const bool flat = c.topY >= c.baseY;
  const int x0 = std::max(0, static_cast<int>(std::floor(c.centreX - r)) - 1);
  const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(c.centreX + r)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(c.topY - e)) - 1);
  const int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(c.baseY + e)) + 1);

  for (int py = y0; py <= y1; ++py) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
    for (int px = x0; px <= x1; ++px) {
      Rgb sum;
      int covered = 0;
      for (int sy = 0; sy < kSub; ++sy) {
        for (int sx = 0; sx < kSub; ++sx) {
          const double x = px + (sx + 0.5) / kSub;
          const double y = py + (sy + 0.5) / kSub;
          const double u = (x - c.centreX) / r;
          if (std::abs(u) > 1.0) continue;
          const double rim = e * std::sqrt(1.0 - u * u);
          const double shade = cylinderShade(u);
          Rgb colour;
          if (flat) {
            // A bar of no height is its top face alone; it is lit like a body so that its
            // middle shows the bar's own colour.
            if (std::abs(y - c.baseY) > rim) continue;
            colour = toned(c.lit, shade);
          } else if (std::abs(y - c.topY) <= rim) {
            colour = toned(c.lit, kTopTone * (0.92 + 0.08 * shade));
          } else if (y > c.topY && y <= c.baseY + rim) {
            colour = toned(c.lit, shade);
          } else {
            continue;
          }
          sum.r += colour.r;
          sum.g += colour.g;
          sum.b += colour.b;
          ++covered;
        }
      }
      if (!covered) continue;
      // Blend with what lies behind by the share of subsamples covered.
      const double n = kSub * kSub;
      const double k = covered / n;
      const QRgb under = line[px];
      auto mix = [&](double mine, int behind) {
        return std::clamp(static_cast<int>(std::lround(mine / covered * k + behind * (1 - k))), 0,
                          255);
      };
      line[px] = qRgb(mix(sum.r, qRed(under)), mix(sum.g, qGreen(under)), mix(sum.b, qBlue(under)));
    }
  }
}
