#pragma once

#include <QPainter>
#include <QPointF>
#include <QSize>

// The menu's big circular go button: white face, grey metallic rim, a red arrow pointing up
// and "поехали" in black under it. Painted centred in a picture that already holds the wall.
void drawRoundButton(QPainter& painter, QSize picture);

// Where the button's centre lies in its picture, and its outer radius.
QPointF roundButtonCentre(QSize picture);
double roundButtonRadius(QSize picture);
