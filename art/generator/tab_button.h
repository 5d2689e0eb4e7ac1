#pragma once

#include <QPainter>
#include <QSize>

// The two dark-blue tabs under the menu's panels, painted over a picture that already holds
// the wall (and the metallic arc) behind them.

// Crossed wrench and screwdriver at the left, "СПРАВКА" in pale pink capitals.
void drawHelpTab(QPainter& painter, QSize picture);

// "САЙТ" in white capitals, two grey gears at the right.
void drawSiteTab(QPainter& painter, QSize picture);
