/*
 * Builds tool outlines in a unit space centred on the origin, spanning roughly -1 to 1 along x.
 * They are made from circles and rounded rectangles joined and cut with path set operations.
 * Callers scale and turn them into place, and most results are simplified to merge overlapping
 * pieces into one outline.
 */
#include "tool_glyphs.h"

#include <QPolygonF>
#include <cmath>

namespace glyphs {
namespace {

QPainterPath circle(double cx, double cy, double r) {
  QPainterPath p;
  p.addEllipse(QPointF(cx, cy), r, r);
  return p;
}

QPainterPath rect(double x, double y, double w, double h, double radius = 0) {
  QPainterPath p;
  p.addRoundedRect(QRectF(x, y, w, h), radius, radius);
  return p;
}

}  // namespace

QPainterPath wrench() {
  // Open jaw at the right end, ring at the left end.
  QPainterPath shape = rect(-0.78, -0.075, 1.5, 0.15, 0.05);
  QPainterPath jaw = circle(0.76, 0.0, 0.25);
  // The slot's height matches the inner circle's diameter, 0.19, so together they cut a U-shaped
  // opening facing right.
  jaw = jaw.subtracted(rect(0.76, -0.095, 0.4, 0.19));
  jaw = jaw.subtracted(circle(0.76, 0.0, 0.095));
  QPainterPath ring = circle(-0.8, 0.0, 0.19).subtracted(circle(-0.8, 0.0, 0.085));
  // The bar is cut by the ring's hole before the ring is added, so the hole stays open where the
  // bar reaches into it.
  shape = shape.subtracted(circle(-0.8, 0.0, 0.085)).united(jaw).united(ring);
  return shape.simplified();
}

QPainterPath screwdriverHandle() {
  QPainterPath handle = rect(-1.0, -0.13, 0.72, 0.26, 0.11);
  // Grip grooves.
  for (int i = 0; i < 3; ++i) {
    // There are three pairs of notches, at x -0.88, -0.70 and -0.52, each 0.05 deep into the top
    // and bottom edges.
    handle = handle.subtracted(rect(-0.88 + i * 0.18, -0.13, 0.07, 0.05, 0.02));
    handle = handle.subtracted(rect(-0.88 + i * 0.18, 0.08, 0.07, 0.05, 0.02));
  }
  return handle;
}

QPainterPath screwdriver() {
  QPainterPath shape = screwdriverHandle();
  shape = shape.united(rect(-0.3, -0.085, 0.1, 0.17, 0.02));  // ferrule
  // The shaft runs from -0.22 to 0.78, overlapping the blade that starts at 0.76 so the union has
  // no gap.
  shape = shape.united(rect(-0.22, -0.04, 1.0, 0.08));        // shaft
  QPolygonF tip;
  tip << QPointF(0.76, -0.06) << QPointF(0.98, -0.035) << QPointF(1.0, 0.0) << QPointF(0.98, 0.035)
      << QPointF(0.76, 0.06);
  QPainterPath blade;
  blade.addPolygon(tip);
  blade.closeSubpath();
  return shape.united(blade).simplified();
}

QPainterPath gear(int teeth) {
  const double outer = 1.0;
  const double root = 0.78;
  QPolygonF outline;
  const double step = 2 * M_PI / teeth;
  for (int i = 0; i < teeth; ++i) {
    const double a = i * step;
    // Each tooth: flanks slightly narrower at the tip than at the root.
    const double angles[] = {a - 0.30 * step, a - 0.18 * step, a + 0.18 * step, a + 0.30 * step};
    const double radii[] = {root, outer, outer, root};
    for (int k = 0; k < 4; ++k) {
      outline << QPointF(radii[k] * std::cos(angles[k]), radii[k] * std::sin(angles[k]));
    }
  }
  QPainterPath shape;
  shape.addPolygon(outline);
  shape.closeSubpath();
  // The central hole has radius 0.3, well inside the 0.78 root circle.
  return shape.subtracted(circle(0, 0, 0.3)).simplified();
}

}  // namespace glyphs
