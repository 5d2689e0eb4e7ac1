#include "TBevel.h"

#include <QPainter>

#include "SystemColors.h"

namespace {

// Paints a polyline of horizontal and vertical segments, leaving out its last point, as the
// system's line drawing does.
void OpenPolyline(QPainter& painter, std::initializer_list<QPoint> points, QColor color) {
  const QPoint* previous = nullptr;
  for (const QPoint& p : points) {
    if (previous) {
      QPoint from = *previous;
      int dx = (p.x() > from.x()) - (p.x() < from.x());
      int dy = (p.y() > from.y()) - (p.y() < from.y());
      for (QPoint at = from; at != p; at += QPoint(dx, dy))
        painter.fillRect(at.x(), at.y(), 1, 1, color);
    }
    previous = &p;
  }
}

}  // namespace

void TBevel::Paint(QPainter& painter) {
  // Lowered box: shadow from the bottom-left corner up and across the top, then highlight from
  // the top-right corner down and back along the bottom.
  const int l = left_, t = top_, r = left_ + width_ - 1, b = top_ + height_ - 1;
  OpenPolyline(painter, {{l, b}, {l, t}, {r, t}}, QColor::fromRgb(ColorToRGB(clBtnShadow)));
  OpenPolyline(painter, {{r, t}, {r, b}, {l, b}}, QColor::fromRgb(ColorToRGB(clBtnHighlight)));
}
