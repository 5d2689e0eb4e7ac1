#pragma once

#include <QImage>
#include <QSize>

// Shrinks or stretches by repeating or dropping whole rows and columns, as the programs'
// stretching copy does, so a preview shows exactly the pixels the window will show.
QImage nearestScaled(const QImage& source, QSize size);
