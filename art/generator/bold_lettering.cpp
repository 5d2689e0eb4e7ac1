#include "bold_lettering.h"

#include <QFontMetricsF>
#include <QList>
#include <QRawFont>

#include "font_files.h"

QPainterPath boldLettering(const QString& text, QPointF baselineStart, int pixelSize) {
  const QFontMetricsF tahoma(fonts::tahomaBold(pixelSize));
  const QRawFont dejavu = fonts::condensedBold(pixelSize);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);  // as the letters' outlines are drawn
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QList<quint32> glyph = dejavu.glyphIndexesForString(text.mid(i, 1));
    if (glyph.size() != 1) continue;
    // Where bold Tahoma sets the letter, kerning included, and the room it gives it.
    const double left = baselineStart.x() + tahoma.horizontalAdvance(text.left(i));
    const double room = tahoma.horizontalAdvance(text.mid(i, 1));
    const double width = dejavu.advancesForGlyphIndexes(glyph).first().x();
    path.addPath(dejavu.pathForGlyph(glyph.first())
                     .translated(left + (room - width) / 2, baselineStart.y()));
  }
  return path;
}
