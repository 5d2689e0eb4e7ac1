/*
 * Draws a red arrow along a path. The shaft is resampled from the path and stops where the head
 * begins, and a triangular head at the path's end points along the path's final direction. Each
 * part is drawn twice: first in dark red with a wider pen as an outline, then in bright red over
 * it.
 */
#include "pointer_arrow.h"

#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

void drawPointerArrow(QPainter& painter, const QPainterPath& path, double width) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF tip = path.pointAtPercent(1.0);
  const double angle = path.angleAtPercent(1.0) * M_PI / 180.0;  // counter-clockwise, y up
  // Negating the sine turns the y-up angle into the painter's y-down direction. `across` is
  // `along` turned a quarter turn.
  const QPointF along(std::cos(angle), -std::sin(angle));
  const QPointF across(-along.y(), along.x());
  const double head = width * 2.8;
  const QPointF base = tip - along * head;
  QPolygonF arrowHead;
  // The head is 2.8 widths long and 1.24 head lengths wide. With a width of 4, it is 11.2 long
  // with a base about 13.9 wide.
  arrowHead << tip << base + across * head * 0.62 << base - across * head * 0.62;

  // The shaft stops where the head begins so that its round cap does not poke through.
  const double length = path.length();
  // The shaft ends 0.8 head lengths before the tip, so its end lies under the head. For a path
  // shorter than that, the length clamps to 0 and the shaft collapses onto the start point.
  const double stop = path.percentAtLength(std::max(0.0, length - head * 0.8));
  QPainterPath shaft;
  shaft.moveTo(path.pointAtPercent(0));
  const int steps = 40;
  // Forty straight steps approximate a curved path, and scaling each step by `stop` makes the last
  // point land exactly on it.
  for (int i = 1; i <= steps; ++i) shaft.lineTo(path.pointAtPercent(stop * i / steps));

  const QColor dark(0x50, 0x02, 0x02);
  painter.setBrush(Qt::NoBrush);
  // The dark pass is 3 pixels wider than the red shaft drawn later, so 1.5 pixels of it show on
  // each side.
  painter.setPen(QPen(dark, width + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(shaft);
  painter.setPen(QPen(dark, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(dark);
  painter.drawPolygon(arrowHead);
  painter.setPen(QPen(QColor(0xe0, 0x22, 0x1c), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(shaft);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xe0, 0x22, 0x1c));
  painter.drawPolygon(arrowHead);
  painter.restore();
}
