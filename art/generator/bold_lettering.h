#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QString>

// A caption's outline in bold letters. The bold Tahoma file has bold advance widths but regular
// letter shapes, so each letter is DejaVu Sans Condensed Bold (of nearly the same widths), centred
// in the advance that bold Tahoma gives it: the caption keeps bold Tahoma's width and place.
QPainterPath boldLettering(const QString& text, QPointF baselineStart, int pixelSize);
