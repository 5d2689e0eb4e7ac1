// Reads the speed chart as a person looks at it, at whatever size it is shown: which of its ten
// gridlines can be seen on the back wall between the bars, whether its value axis can be seen,
// and which of its sixteen bars stand at their values in their colours.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace speed_chart {

struct Bar {
  int value;    // percent
  QRgb colour;  // the lit middle of the cylinder
};
inline const Bar kBars[16] = {
    {100, qRgb(23, 44, 75)},    {155, qRgb(163, 49, 48)},   {165, qRgb(125, 157, 56)},
    {165, qRgb(101, 71, 133)},  {165, qRgb(44, 144, 170)},  {230, qRgb(212, 115, 34)},
    {230, qRgb(60, 122, 195)},  {240, qRgb(198, 60, 57)},   {245, qRgb(150, 189, 70)},
    {330, qRgb(120, 86, 162)},  {335, qRgb(53, 172, 204)},  {370, qRgb(249, 139, 41)},
    {405, qRgb(155, 175, 208)}, {530, qRgb(209, 153, 152)}, {1025, qRgb(187, 205, 155)},
    {1065, qRgb(177, 164, 194)}};
inline const std::vector<int> kGridLevels = {1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200};

struct Reading {
  std::vector<int> gridlines;  // the levels seen, from the top
  bool axis = false;
  std::vector<int> bars;  // the bars seen, numbered from 1
};

// `chart` is the chart as shown; positions below are those of the stored 660 x 450 picture.
inline Reading Read(const QImage& chart) {
  const double sx = chart.width() / 660.0, sy = chart.height() / 450.0;
  auto at = [&](double x, double y) {
    return chart.pixel(std::clamp(static_cast<int>(x * sx), 0, chart.width() - 1),
                       std::clamp(static_cast<int>(y * sy), 0, chart.height() - 1));
  };
  auto lowest = [](QRgb p) { return std::min({qRed(p), qGreen(p), qBlue(p)}); };
  auto highest = [](QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}); };
  // A line's grey stands out from the white wall, even when averaged paler.
  auto ink = [&](QRgb p) { return highest(p) - lowest(p) < 24 && lowest(p) < 228; };
  auto wall = [&](QRgb p) { return lowest(p) >= 238; };
  auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 20 && std::abs(qGreen(a) - qGreen(b)) <= 20 &&
           std::abs(qBlue(a) - qBlue(b)) <= 20;
  };
  auto barMiddle = [](int i) { return 62 + 35.75 * i + 35.75 / 2 + 7.5; };

  Reading seen;
  // On the back wall each gridline runs level, from row 47 at 1100 % down to row 317 at 200 %.
  // It is seen when it shows in every gap between the bars, with wall halfway to the next one.
  for (int level : kGridLevels) {
    const int row = 47 + 30 * (1100 - level) / 100;
    int gaps = 0, shown = 0;
    for (int i = 0; i <= 15; ++i) {
      const double x = i < 15 ? barMiddle(i) + 35.75 / 2 : 642;
      bool line = false;
      for (double y = row - 1.5 / sy; y <= row + 1 + 1.5 / sy; y += 1 / sy) line |= ink(at(x, y));
      ++gaps;
      shown += line && wall(at(x, row + 15));
    }
    if (shown == gaps) seen.gridlines.push_back(level);
  }
  // The axis at column 62, looked for halfway between the levels, clear of ticks and gridlines.
  seen.axis = true;
  for (int level = 100; level < 1100; level += 100) {
    const double y = 357 - 0.3 * (level - 100) - 15;
    bool line = false;
    for (double x = 62 - 1 / sx; x <= 63 + 1 / sx; x += 1 / sx) line |= ink(at(x, y));
    seen.axis &= line;
  }
  // A bar shows its colour halfway up, and the wall shows above its top.
  for (int i = 0; i < 16; ++i) {
    const Bar& bar = kBars[i];
    const double x = barMiddle(i);
    bool standing = near(at(x, 352 - 0.15 * (bar.value - 100)), bar.colour);
    if (bar.value > 100) standing &= wall(at(x, 352 - 0.3 * (bar.value - 100) - 8));
    if (standing) seen.bars.push_back(i + 1);
  }
  return seen;
}

}  // namespace speed_chart
