/*
 * Scales a picture down into a box, keeping its shape: the longer side is fitted first, and the
 * other side when that overflows.
 */
#include "ProportionalFit.h"

TSize ProportionalFit(int w, int h, int W, int H) {
  // A picture with no area draws nothing.
  if (w <= 0 || h <= 0) return {0, 0};
  if (w <= W && h <= H) return {w, h};
  const double ratio = static_cast<double>(w) / h;
  const long double r = ratio;
  auto widthFor = [&](int height) { return static_cast<int>(height * r); };
  auto heightFor = [&](int width) { return static_cast<int>(width / r); };
  TSize s;
  if (w > h) {
    s = {W, heightFor(W)};
    // Too tall even at full width, so the height sets the scale.
    if (s.cy > H) s = {widthFor(H), H};
  } else {
    s = {widthFor(H), H};
    if (s.cx > W) s = {W, heightFor(W)};
  }
  return s;
}
