#pragma once

#include <QImage>
#include <QString>

#include "menu_art.h"

// PNG pictures of the art as the programs show it, for review: the menu window, the About
// window's background and the viewer's speed chart.
namespace previews {

QImage menuWindow(const MenuArt& art);
QImage aboutBackground(const QImage& background);
QImage speedChart(const QImage& chart);

}  // namespace previews
