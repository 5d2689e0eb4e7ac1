/*
 * Paints the help and site tabs. Both share a rounded body from drawTabBody and an outlined
 * caption from drawOutlinedCaption, then add their own metal pictures: unit-sized tool glyphs
 * moved, turned and scaled into the tab and filled through metal::fillGrey. All sizes derive from
 * the tab's height, 0.74 of the picture height, so the layout follows the picture. Each public
 * function saves and restores the painter, so the caller's pen, brush and hints survive.
 */
#include "tab_button.h"

#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "bold_lettering.h"
#include "metal_paint.h"
#include "tool_glyphs.h"

namespace {

// The tab body: rounded, with a dark rim and a thin light border like the panels.
void drawTabBody(QPainter& painter, const QRectF& tab) {
  // The corner radius is a fifth of the tab height. For a 60-pixel tab it is 12, the face gets 9
  // and the light border gets 3.
  const double radius = tab.height() * 0.2;
  QPainterPath outer;
  outer.addRoundedRect(tab, radius, radius);
  // A soft drop shadow on the wall.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  // The shadow goes first, so the body covers all of it except the part shifted right and down.
  painter.drawPath(outer.translated(4, 5));
  painter.setBrush(QColor(0x06, 0x0c, 0x1a));
  painter.drawPath(outer);
  // The face is inset 3 on each side to leave the dark rim, and its radius shrinks by the same 3
  // so the rim keeps an even width round the corners.
  const QRectF face = tab.adjusted(3, 3, -3, -3);
  QPainterPath inner;
  inner.addRoundedRect(face, radius - 3, radius - 3);
  painter.setBrush(metal::enamel(face.top(), face.bottom()));
  painter.drawPath(inner);
  // The gloss fades to fully transparent at the face's vertical middle, leaving the lower half
  // plain enamel.
  QLinearGradient gloss(0, face.top(), 0, face.center().y());
  gloss.setColorAt(0.0, QColor(255, 255, 255, 50));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setBrush(gloss);
  painter.drawPath(inner);
  // Another 6 inward puts the light border 9 pixels inside the tab, and its radius shrinks by 9 to
  // stay parallel to the outer edge.
  const QRectF line = face.adjusted(6, 6, -6, -6);
  painter.setPen(QPen(QColor(0xc6, 0xd0, 0xe0), 2.6));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(line, radius - 9, radius - 9);
}

// Bold capitals with a dark outline, vertically centred on `middle`.
void drawOutlinedCaption(QPainter& painter, const QString& text, int pixelSize, double left,
                         double middle, const QBrush& fill) {
  const QRectF ink = boldLettering(text, {}, pixelSize).boundingRect();
  // The path built at the origin measures the ink relative to its baseline, so subtracting the
  // ink's centre gives the baseline that centres the letters on `middle`.
  const double baseline = middle - ink.center().y();
  const QPainterPath path = boldLettering(text, {left, baseline}, pixelSize);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 150));
  painter.drawPath(path.translated(pixelSize * 0.07, pixelSize * 0.07));
  painter.setPen(
      QPen(QColor(0x08, 0x08, 0x12), pixelSize * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  // The outline goes before the fill, so the fill covers the stroke's inner half and the capitals
  // keep their width.
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
}

// Tools are drawn a little stouter than their outlines so they stay solid at half size.
QPainterPath placed(const QPainterPath& glyph, QPointF centre, double halfLength, double degrees) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.rotate(degrees);
  // Glyph x from -1 to 1 maps to plus or minus halfLength along the tool, and the cross direction
  // is stretched 1.35 times more.
  t.scale(halfLength, halfLength * 1.35);
  return t.map(glyph);
}

}  // namespace

void drawHelpTab(QPainter& painter, QSize picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF tab(6, 8, picture.width() - 14, picture.height() * 0.74);
  drawTabBody(painter, tab);

  // Crossed tools in a square at the tab's left.
  const QPointF centre(tab.left() + tab.height() * 0.62, tab.center().y());
  const double half = tab.height() * 0.46;
  const QPainterPath wrench = placed(glyphs::wrench(), centre, half, -45);
  // The handle gets exactly the driver's transform, so it lies over the driver's handle when it is
  // repainted darker.
  const QPainterPath driver = placed(glyphs::screwdriver(), centre, half, 45 + 180);
  const QPainterPath handle = placed(glyphs::screwdriverHandle(), centre, half, 45 + 180);
  // Sharing one light box gives both tools the same lighting.
  const QRectF light(centre.x() - half, centre.y() - half, 2 * half, 2 * half);
  // The order matters: screwdriver, then its darker handle, then the wrench, so the wrench lies
  // over the screwdriver where they cross.
  metal::fillGrey(painter, driver, light, 2.0);
  painter.setPen(QPen(QColor(0x18, 0x1a, 0x1e), 2.0));
  painter.setBrush(QColor(0x6a, 0x6e, 0x76));
  painter.drawPath(handle);
  metal::fillGrey(painter, wrench, light, 2.0);

  QLinearGradient pink(0, tab.top(), 0, tab.bottom());
  pink.setColorAt(0.0, QColor(0xff, 0xe4, 0xe4));
  pink.setColorAt(1.0, QColor(0xf0, 0xb4, 0xb8));
  drawOutlinedCaption(painter, QStringLiteral("СПРАВКА"), static_cast<int>(tab.height() * 0.46),
                      centre.x() + half + tab.height() * 0.12, tab.center().y(), pink);
  painter.restore();
}

void drawSiteTab(QPainter& painter, QSize picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF tab(8, 8, picture.width() - 14, picture.height() * 0.74);
  drawTabBody(painter, tab);

  QLinearGradient white(0, tab.top(), 0, tab.bottom());
  white.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
  white.setColorAt(1.0, QColor(0xd8, 0xdc, 0xe4));
  drawOutlinedCaption(painter, QStringLiteral("САЙТ"), static_cast<int>(tab.height() * 0.5),
                      tab.left() + tab.width() * 0.14, tab.center().y(), white);

  // A large and a small gear meshing at the right.
  const double big = tab.height() * 0.42;
  // For a 60-pixel tab, the big gear has radius 25.2 and the small one 15.6, with centres about 34
  // apart.
  const QPointF bigCentre(tab.right() - big * 1.9, tab.center().y() - big * 0.05);
  const double small = big * 0.62;
  const QPointF smallCentre(bigCentre.x() + big * 1.28, bigCentre.y() + big * 0.45);
  QTransform tb;
  tb.translate(bigCentre.x(), bigCentre.y());
  tb.rotate(8);
  tb.scale(big, big);
  QTransform ts;
  ts.translate(smallCentre.x(), smallCentre.y());
  ts.rotate(-4);
  ts.scale(small, small);
  // The small gear goes first. The centres are 1.36 big radii apart, less than the 1.62 the two
  // radii add up to, so the big gear covers the overlap.
  metal::fillGrey(painter, ts.map(glyphs::gear(9)),
                  QRectF(smallCentre.x() - small, smallCentre.y() - small, 2 * small, 2 * small),
                  2.0);
  metal::fillGrey(painter, tb.map(glyphs::gear(12)),
                  QRectF(bigCentre.x() - big, bigCentre.y() - big, 2 * big, 2 * big), 2.0);
  painter.restore();
}
