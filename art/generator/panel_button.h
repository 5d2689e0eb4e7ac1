#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

// A dark-blue rectangular panel with a thin light border. With a caption, the caption is set
// towards the left in bold white-to-grey letters with a dark shadow.
void drawPanel(QPainter& painter, const QRectF& box, const QString& caption = {},
               int captionPixelSize = 0);

// The caption's left margin as a share of the panel's width.
constexpr double kPanelCaptionIndent = 0.075;
