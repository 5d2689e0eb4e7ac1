/*
 * Builds each output pixel by copying the source pixel at the same fraction of width and height,
 * rounded down, so colours are never blended.
 */
#include "nearest_scale.h"

QImage nearestScaled(const QImage& source, QSize size) {
  const QImage src = source.convertToFormat(QImage::Format_RGB32);
  QImage out(size, QImage::Format_RGB32);
  const long sw = src.width();
  const long sh = src.height();
  for (int y = 0; y < size.height(); ++y) {
    const auto* in =
        reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>(y * sh / size.height())));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // For example, when 660 columns shrink to 377, output column 2 reads source column 2*660/377 =
    // 3 after truncation.
    for (int x = 0; x < size.width(); ++x) line[x] = in[x * sw / size.width()];
  }
  return out;
}
