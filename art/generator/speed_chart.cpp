#include "speed_chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

#include "chart_cylinder.h"
#include "font_files.h"

namespace speed_chart {

const std::array<Bar, 16> kBars = {{
    {"twofish", 100, qRgb(23, 44, 75)},
    {"blowfish-compat", 155, qRgb(163, 49, 48)},
    {"cast-128", 165, qRgb(125, 157, 56)},
    {"blowfish", 165, qRgb(101, 71, 133)},
    {"cast-256", 165, qRgb(44, 144, 170)},
    {"rijndael-256", 230, qRgb(212, 115, 34)},
    {"rijndael-192", 232, qRgb(60, 122, 195)},  // a hair taller than rijndael-256
    {"rijndael-128", 240, qRgb(198, 60, 57)},
    {"serpent", 245, qRgb(150, 189, 70)},
    {"gost", 330, qRgb(120, 86, 162)},
    {"xtea", 335, qRgb(53, 172, 204)},
    {"rc2", 370, qRgb(249, 139, 41)},
    {"loki97", 405, qRgb(155, 175, 208)},
    {"des", 530, qRgb(209, 153, 152)},
    {"tripledes", 1025, qRgb(187, 205, 155)},
    {"saferplus", 1065, qRgb(177, 164, 194)},
}};

namespace {

// The category axis is 16 categories of 35.75 pixels; its ticks, rounded as drawn.
constexpr std::array<int, 17> kTicks = {62,  97,  133, 169, 204, 240, 276, 311, 347,
                                        383, 419, 454, 490, 526, 561, 597, 634};
constexpr int kDepthX = 13;  // the back wall lies this far right of the front
constexpr int kDepthY = 10;  // and this far up
constexpr int kTopPercent = 1100;
constexpr int kFloorRight = 636;
const QColor kGridGrey(0x86, 0x86, 0x86);
const QColor kFloorGrey(0xd4, 0xd4, 0xd4);

int frontRow(int percent) {
  return kFloorFront - static_cast<int>(std::lround((percent - 100) * kPixelsPerPercent));
}

// A text outline whose box is moved and scaled onto `target`.
QPainterPath fitted(const QPainterPath& path, const QRectF& source, const QRectF& target) {
  QTransform t;
  t.translate(target.left(), target.top());
  t.scale(target.width() / source.width(), target.height() / source.height());
  t.translate(-source.left(), -source.top());
  return t.map(path);
}

void drawTitle(QPainter& painter) {
  const QFont font = fonts::chartSans(100, true);
  const QString title = QStringLiteral("СКОРОСТЬ АЛГОРИТМОВ ШИФРОВАНИЯ");
  QPainterPath path;
  path.addText(0, 0, font, title);
  // Scale by the capitals' height, not by a letter that may reach past them.
  const QRectF caps = QFontMetricsF(font).tightBoundingRect(QStringLiteral("Н"));
  const QRectF box = path.boundingRect();
  const QRectF source(box.left(), caps.top(), box.width(), caps.height());
  painter.drawPath(fitted(path, source, QRectF(136, 13, 409, 16)));
}

void drawPercentLabels(QPainter& painter) {
  const QFont font = fonts::chartSans(100);
  const QRectF digits = QFontMetricsF(font).tightBoundingRect(QStringLiteral("0123456789"));
  const double scale = 8.0 / digits.height();
  for (int percent = 100; percent <= kTopPercent; percent += 100) {
    QPainterPath path;
    path.addText(0, 0, font, QString::number(percent) + '%');
    QTransform t;
    const double right = path.boundingRect().right() * scale;
    // Right edge on column 48, digits centred on the tick's row.
    t.translate(48.5 - right, frontRow(percent) + 0.5 - (digits.center().y() * scale));
    t.scale(scale, scale);
    painter.drawPath(t.map(path));
  }
}

void drawCategoryLabels(QPainter& painter) {
  const QFont font = fonts::chartSans(100);
  // One size for all labels: the longest one reaches from row 370 down to row 437.
  double tallest = 0;
  std::array<QPainterPath, 16> turned;
  for (size_t i = 0; i < kBars.size(); ++i) {
    QPainterPath path;
    path.addText(0, 0, font, QString::fromLatin1(kBars[i].label));
    QTransform rotate;
    rotate.rotate(-45);
    turned[i] = rotate.map(path);
    tallest = std::max(tallest, turned[i].boundingRect().height());
  }
  const double scale = 67.0 / tallest;
  for (size_t i = 0; i < kBars.size(); ++i) {
    const QRectF box = turned[i].boundingRect();
    const double middle = (kTicks[i] + kTicks[i + 1]) / 2.0;
    QTransform t;
    t.translate(middle - box.right() * scale, 370 - box.top() * scale);
    t.scale(scale, scale);
    painter.drawPath(t.map(turned[i]));
  }
}

}  // namespace

double barCentreX(int i) {
  return (kTicks[i] + kTicks[i + 1]) / 2.0 + kCentreShift;
}

double barTopY(int percent) {
  return kBaseRow - (percent - 100) * kPixelsPerPercent;
}

QImage paint() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // Floor: a light grey band at the 100 % level.
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF floor;
    floor << QPointF(kAxisColumn, kFloorFront + 0.5) << QPointF(kFloorRight + 1, kFloorFront + 0.5)
          << QPointF(kFloorRight + kDepthX + 1, kFloorFront - kDepthY + 0.5)
          << QPointF(kAxisColumn + kDepthX, kFloorFront - kDepthY + 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFloorGrey);
    painter.drawPolygon(floor);

    // Gridlines: from the axis diagonally back to the back wall, then level across it.
    painter.setPen(QPen(kGridGrey, 1.0));
    for (int percent = 100; percent <= kTopPercent; percent += 100) {
      const int front = frontRow(percent);
      const int back = front - kDepthY;
      painter.drawLine(QPointF(kAxisColumn + 0.5, front + 0.5),
                       QPointF(kAxisColumn + kDepthX + 0.5, back + 0.5));
      if (percent == 100) {
        // The floor's back and right edges.
        painter.drawLine(QPointF(kFloorRight + 0.5, kFloorFront + 0.5),
                         QPointF(kFloorRight + kDepthX + 0.5, back + 0.5));
      }
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.fillRect(kAxisColumn + kDepthX, back, 648 - (kAxisColumn + kDepthX) + 1, 1,
                       kGridGrey);
      painter.setRenderHint(QPainter::Antialiasing);
    }

    // Value axis with its ticks, category axis (the floor's front edge) with its ticks.
    painter.fillRect(kAxisColumn, frontRow(kTopPercent) + 1, 1, kFloorFront - frontRow(kTopPercent),
                     kGridGrey);
    for (int percent = 100; percent <= kTopPercent; percent += 100) {
      painter.fillRect(kAxisColumn - 5, frontRow(percent), 5, 1, kGridGrey);
    }
    painter.fillRect(kAxisColumn, kFloorFront, kFloorRight - kAxisColumn + 1, 1, kGridGrey);
    for (int x : kTicks) painter.fillRect(x, kFloorFront + 1, 1, 4, kGridGrey);
  }

  for (size_t i = 0; i < kBars.size(); ++i) {
    Cylinder c;
    c.centreX = barCentreX(static_cast<int>(i));
    c.baseY = kBaseRow;
    c.topY = barTopY(kBars[i].percent);
    c.radius = 12.2;
    c.ellipseHalfHeight = 3.0;
    c.lit = kBars[i].lit;
    paintCylinder(image, c);
  }

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  drawTitle(painter);
  // The small labels get a hairline outline: the window shows the chart at 0.57 by dropping
  // rows and columns, and thin strokes would break up.
  painter.setPen(QPen(Qt::black, 0.45));
  drawPercentLabels(painter);
  drawCategoryLabels(painter);
  return image;
}

}  // namespace speed_chart
