#pragma once

#include <QPainter>
#include <QPainterPath>

// A red arrow along `path`, its head at the path's end.
void drawPointerArrow(QPainter& painter, const QPainterPath& path, double width);
