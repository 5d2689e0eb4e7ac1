#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <array>

// The viewer's speed chart: sixteen ciphers as cylinders in a 3-D column chart, 660x450.
namespace speed_chart {

struct Bar {
  const char* label;
  int percent;
  QRgb lit;  // colour of the lit middle of the cylinder
};

extern const std::array<Bar, 16> kBars;

inline constexpr int kWidth = 660;
inline constexpr int kHeight = 450;
inline constexpr int kAxisColumn = 62;
inline constexpr int kFloorFront = 357;  // row of the 100 % level at the front
inline constexpr double kPixelsPerPercent = 0.3;
inline constexpr double kBaseRow = 352;      // row of the centre of every base ellipse
inline constexpr double kCentreShift = 7.5;  // cylinders stand halfway back on the floor

// Column of bar i's centre line, and the row of its top face's centre.
double barCentreX(int i);
double barTopY(int percent);

QImage paint();

}  // namespace speed_chart
