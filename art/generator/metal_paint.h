#pragma once

#include <QColor>
#include <QGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// Shared looks of the menu art: brushed grey metal and the dark-blue enamel of the panels.
namespace metal {

// Grey metal with two bright bands, running from `from` to `to`.
QLinearGradient sheen(QPointF from, QPointF to);

// A metal tube along `path`: dark edge, grey body, light streak on its upper side.
void strokeTube(QPainter& painter, const QPainterPath& path, double width);

// Fills `shape` with grey metal lit from the top left, with a dark outline.
void fillGrey(QPainter& painter, const QPainterPath& shape, QRectF lightBox, double outline);

// Dark-blue enamel, lighter at the top, for the panels and tabs.
QLinearGradient enamel(double top, double bottom);

// Text whose letters go from white at the top to grey at the bottom.
QLinearGradient whiteToGrey(double top, double bottom);

}  // namespace metal
