/*
 * Draws metallic text turned about the start of its baseline, in three passes under a local
 * transform: an offset translucent shadow, a dark rounded outline, then a four-stop grey gradient
 * fill. The path is built at the origin and the painter is moved and rotated instead, so the
 * shadow offset and the gradient follow the text's own axes rather than the page's.
 */
#include "slanted_text.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "font_files.h"

void drawSlantedText(QPainter& painter, const QString& text, QPointF baselineStart, double degrees,
                     int pixelSize) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFont font = fonts::tahomaBold(pixelSize);
  // The ink box is measured in unrotated text coordinates, so the gradient's grey bands run along
  // the letters.
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
  QPainterPath path;
  path.addText(0, 0, font, text);
  QTransform t;
  t.translate(baselineStart.x(), baselineStart.y());
  t.rotate(degrees);
  // Combining with the current transform keeps whatever the caller set, and restore() at the end
  // undoes the turn.
  painter.setTransform(t, true);

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 160));
  painter.drawPath(path.translated(pixelSize * 0.06, pixelSize * 0.08));
  painter.setPen(
      QPen(QColor(0x0a, 0x0a, 0x0e), pixelSize * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  // The outline goes before the fill, so the fill covers the stroke's inner half and the letters
  // keep their width.
  painter.drawPath(path);
  QLinearGradient grey(0, ink.top(), 0, ink.bottom());
  grey.setColorAt(0.0, QColor(0xf2, 0xf2, 0xf4));
  grey.setColorAt(0.45, QColor(0xb4, 0xb6, 0xba));
  grey.setColorAt(0.55, QColor(0x90, 0x92, 0x96));
  grey.setColorAt(1.0, QColor(0xc8, 0xca, 0xce));
  painter.setPen(Qt::NoPen);
  painter.setBrush(grey);
  painter.drawPath(path);
  painter.restore();
}
