#pragma once

#include <QPainter>
#include <QPointF>
#include <QString>

// Grey metallic lettering with a dark outline, turned by `degrees` (positive turns clockwise,
// so the text slants downwards to the right) about the start of its baseline.
void drawSlantedText(QPainter& painter, const QString& text, QPointF baselineStart, double degrees,
                     int pixelSize);
