#include "panel_button.h"

#include <QPainterPath>
#include <QPen>

#include "bold_lettering.h"
#include "metal_paint.h"

void drawPanel(QPainter& painter, const QRectF& box, const QString& caption, int captionPixelSize) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double unit = box.height() / 149.0;  // lengths below are for a 149-pixel-high panel

  // Dark rim, enamel face, a soft gloss over the upper part.
  painter.fillRect(box, QColor(0x06, 0x0c, 0x1a));
  const QRectF face = box.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit);
  painter.fillRect(face, metal::enamel(face.top(), face.bottom()));
  QLinearGradient gloss(0, face.top(), 0, face.top() + face.height() * 0.5);
  gloss.setColorAt(0.0, QColor(255, 255, 255, 46));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.fillRect(QRectF(face.left(), face.top(), face.width(), face.height() * 0.5), gloss);

  // The thin light border, wide enough to survive being drawn at half size.
  const double bw = 2.6 * unit;
  QPen border(QColor(0xc6, 0xd0, 0xe0), bw);
  border.setJoinStyle(Qt::MiterJoin);
  painter.setPen(border);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(
      face.adjusted(5 * unit + bw / 2, 5 * unit + bw / 2, -5 * unit - bw / 2, -5 * unit - bw / 2));

  if (!caption.isEmpty()) {
    const QRectF ink = boldLettering(QStringLiteral("ОДПБ"), {}, captionPixelSize).boundingRect();
    // Capitals centred on the panel's middle.
    const double baseline = box.center().y() - ink.center().y();
    const QPainterPath text = boldLettering(
        caption, {box.left() + box.width() * kPanelCaptionIndent, baseline}, captionPixelSize);

    const double shadow = captionPixelSize * 0.08;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x00, 0x04, 0x10, 210));
    painter.drawPath(text.translated(shadow, shadow));
    // Outline first, letters over it, so the outline does not eat into the strokes.
    painter.setPen(QPen(QColor(0x04, 0x0a, 0x18), captionPixelSize * 0.1, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(metal::whiteToGrey(baseline + ink.top(), baseline));
    painter.drawPath(text);
  }
  painter.restore();
}
