/*
 * Paints the round go button in layers, back to front: offset shadow, dark disc, conical metal
 * rim, dark ring, white radial face, red arrow and a centred word. Everything is sized from the
 * radius that roundButtonRadius derives from the picture. The arrow and the word use a unit of one
 * hundredth of the face radius, so the whole button scales with the picture.
 */
#include "round_button.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>

#include "font_files.h"

QPointF roundButtonCentre(QSize picture) {
  return QPointF(picture.width() / 2.0, picture.height() / 2.0);
}

double roundButtonRadius(QSize picture) {
  // For example, a 100x90 picture gives a radius of 90/2 - 5 = 40.
  return std::min(picture.width(), picture.height()) / 2.0 - 5;
}

void drawRoundButton(QPainter& painter, QSize picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF c = roundButtonCentre(picture);
  const double r = roundButtonRadius(picture);

  // Shadow on the wall, then the rim: brushed metal turning around the button.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 110));
  painter.drawEllipse(c + QPointF(4, 6), r, r);
  painter.setBrush(QColor(0x14, 0x16, 0x1a));
  painter.drawEllipse(c, r, r);
  // The gradient starts at 45 degrees. Its first and last stops share a colour, so the rim shows
  // no seam where it wraps round.
  QConicalGradient rim(c, 45);
  rim.setColorAt(0.00, QColor(0xf0, 0xf0, 0xf2));
  rim.setColorAt(0.15, QColor(0x9a, 0x9c, 0xa0));
  rim.setColorAt(0.32, QColor(0x5a, 0x5c, 0x60));
  rim.setColorAt(0.50, QColor(0xb4, 0xb6, 0xba));
  rim.setColorAt(0.62, QColor(0xe6, 0xe6, 0xe8));
  rim.setColorAt(0.80, QColor(0x70, 0x72, 0x76));
  rim.setColorAt(1.00, QColor(0xf0, 0xf0, 0xf2));
  painter.setBrush(rim);
  // Drawn 3 pixels inside the dark disc, which stays visible as a thin outer edge.
  painter.drawEllipse(c, r - 3, r - 3);
  const double face = r * 0.84;
  painter.setBrush(QColor(0x30, 0x32, 0x36));
  // This dark disc is 3 pixels wider than the face and shows as a ring between rim and face. With
  // r = 40, the face is 33.6 and the ring reaches 36.6.
  painter.drawEllipse(c, face + 3, face + 3);

  // White face, lit from the top left.
  QRadialGradient white(c + QPointF(-face * 0.3, -face * 0.35), face * 1.5);
  white.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
  white.setColorAt(0.55, QColor(0xf4, 0xf4, 0xf6));
  white.setColorAt(1.0, QColor(0xb8, 0xba, 0xc0));
  painter.setBrush(white);
  painter.drawEllipse(c, face, face);

  // The red arrow pointing up, in the upper part of the face.
  const double u = face / 100.0;
  QPolygonF arrow;
  arrow << QPointF(0, -78) << QPointF(40, -30) << QPointF(16, -30) << QPointF(16, 14)
        << QPointF(-16, 14) << QPointF(-16, -30) << QPointF(-40, -30);
  // Arrow points are in hundredths of the face radius around the centre. The tip at -78 lies above
  // the centre because y grows downward.
  for (QPointF& p : arrow) p = c + p * u;
  QLinearGradient red(c.x() - 40 * u, 0, c.x() + 40 * u, 0);
  red.setColorAt(0.0, QColor(0xb0, 0x10, 0x10));
  red.setColorAt(0.45, QColor(0xf0, 0x30, 0x28));
  red.setColorAt(1.0, QColor(0xa0, 0x0c, 0x0c));
  painter.setPen(
      QPen(QColor(0x60, 0x04, 0x04), 2.2 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(red);
  painter.drawPolygon(arrow);

  // "поехали" under the arrow.
  const QFont font = fonts::tahomaBold(static_cast<int>(34 * u));
  const QString word = QStringLiteral("поехали");
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(word);
  QPainterPath text;
  // Centring on the tight ink box places the glyphs themselves, not the font's line box, with
  // their middle 48 units below the centre.
  text.addText(c.x() - ink.center().x(), c.y() + 48 * u - ink.center().y(), font, word);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x08, 0x08, 0x08));
  painter.drawPath(text);
  painter.restore();
}
