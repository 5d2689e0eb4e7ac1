/*
 * Paints metal and enamel with fixed colour ramps. sheen, enamel and whiteToGrey return gradient
 * brushes; strokeTube draws a path as a rounded tube, and fillGrey fills a shape with the sheen
 * inside a dark outline. Both painting functions save and restore the painter, so the caller's pen
 * and brush survive.
 */
#include "metal_paint.h"

#include <QPen>

namespace metal {

// Dark and light stops alternate along from→to, giving two highlights, at 18% and 75% of the way.
QLinearGradient sheen(QPointF from, QPointF to) {
  QLinearGradient g(from, to);
  g.setColorAt(0.00, QColor(0x5c, 0x5e, 0x62));
  g.setColorAt(0.18, QColor(0xd8, 0xda, 0xdc));
  g.setColorAt(0.35, QColor(0x8e, 0x90, 0x94));
  g.setColorAt(0.55, QColor(0x6a, 0x6c, 0x70));
  g.setColorAt(0.75, QColor(0xc4, 0xc6, 0xca));
  g.setColorAt(1.00, QColor(0x4a, 0x4c, 0x50));
  return g;
}

void strokeTube(QPainter& painter, const QPainterPath& path, double width) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  auto stroke = [&](QColor color, double w, QPointF offset) {
    QPen pen(color, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(path.translated(offset));
  };
  // Widest and darkest first; each narrower stroke is lighter and shifted up, so the highlight
  // sits above the centre line. For width 13: 13, 9.36, 5.85 raised 1.04, and 2.34 raised 2.08.
  stroke(QColor(0x10, 0x12, 0x16), width, {0, 0});
  stroke(QColor(0x70, 0x72, 0x76), width * 0.72, {0, 0});
  stroke(QColor(0xa4, 0xa6, 0xaa), width * 0.45, {0, -width * 0.08});
  stroke(QColor(0xee, 0xee, 0xee), width * 0.18, {0, -width * 0.16});
  painter.restore();
}

void fillGrey(QPainter& painter, const QPainterPath& shape, QRectF lightBox, double outline) {
  painter.save();
  painter.setPen(
      QPen(QColor(0x18, 0x1a, 0x1e), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The sheen runs diagonally across lightBox, not across the shape's own bounds.
  painter.setBrush(sheen(lightBox.topLeft(), lightBox.bottomRight()));
  painter.drawPath(shape);
  painter.restore();
}

QLinearGradient enamel(double top, double bottom) {
  // x is 0 at both ends, so the colour changes only with y, from top to bottom.
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(0x24, 0x3c, 0x6e));
  g.setColorAt(0.45, QColor(0x15, 0x26, 0x4e));
  g.setColorAt(1.0, QColor(0x0c, 0x17, 0x33));
  return g;
}

QLinearGradient whiteToGrey(double top, double bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
  g.setColorAt(0.5, QColor(0xec, 0xee, 0xf2));
  g.setColorAt(1.0, QColor(0x9c, 0xa2, 0xac));
  return g;
}

}  // namespace metal
