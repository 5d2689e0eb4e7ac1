#include "menu_art.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "brick_wall.h"
#include "font_files.h"
#include "metal_paint.h"
#include "panel_button.h"
#include "pointer_arrow.h"
#include "round_button.h"
#include "slanted_text.h"
#include "tab_button.h"

const std::vector<MenuPicture>& menuButtons() {
  static const std::vector<MenuPicture> buttons = {
      {"Image", {96, 64, 297, 73}, {601, 149}, {297, 73}},
      {"Image2", {96, 152, 297, 73}, {599, 146}, {297, 72}},
      {"Image3", {96, 240, 297, 73}, {601, 148}, {297, 73}},
      {"Image4", {96, 328, 225, 89}, {452, 158}, {225, 78}},
      {"Image5", {326, 312, 163, 154}, {292, 310}, {145, 154}},
      {"Image6", {408, 64, 297, 73}, {598, 146}, {297, 72}},
      {"Image7", {480, 325, 233, 81}, {449, 157}, {233, 81}},
      {"Image8", {520, 423, 105, 49}, {190, 86}, {105, 47}},
      {"img1", {408, 152, 297, 73}, {601, 149}, {297, 73}},
      {"img2", {408, 240, 297, 73}, {601, 149}, {297, 73}},
  };
  return buttons;
}

namespace {

enum class Look { Panel, HelpTab, RoundButton, SiteTab, Exit };

struct ButtonArt {
  Look look;
  QString caption;  // for panels
  bool paintedInBackground;
};

// Indexed like menuButtons().
const std::vector<ButtonArt>& buttonArt() {
  static const std::vector<ButtonArt> art = {
      {Look::Panel, QStringLiteral("Описание Алгоритма"), true},
      {Look::Panel, QStringLiteral("О других способах..."), true},
      {Look::Panel, QStringLiteral("Проверить знания"), true},
      {Look::HelpTab, {}, true},
      {Look::RoundButton, {}, true},
      {Look::Panel, QStringLiteral("Бонус"), true},
      {Look::SiteTab, {}, true},
      {Look::Exit, {}, true},
      {Look::Panel, QStringLiteral("Программы"), false},
      {Look::Panel, QStringLiteral("О программе..."), false},
  };
  return art;
}

// Where a button's drawn rectangle lies in the background picture, which is twice the size
// of the window.
QRect placeInBackground(const MenuPicture& p) {
  return QRect(p.box.topLeft() * 2, p.drawn * 2);
}

// The two metallic arcs from the round button towards the lower corners, in background
// pixels. The wall under them is darker.
QPainterPath leftArc() {
  QPainterPath arc(QPointF(700, 800));
  arc.quadTo(QPointF(400, 798), QPointF(-20, 900));
  return arc;
}

QPainterPath rightArc() {
  QPainterPath arc(QPointF(894, 800));
  arc.quadTo(QPointF(1194, 798), QPointF(1620, 900));
  return arc;
}

// One caption size for all panels: the largest at which the longest caption still fits.
int panelCaptionSize() {
  const int width = 598;  // the narrowest panel picture
  const double room = width * (1.0 - kPanelCaptionIndent - 0.05);
  int size = 52;
  for (; size > 10; --size) {
    const QFontMetricsF metrics(fonts::tahomaBold(size));
    double widest = 0;
    for (const ButtonArt& a : buttonArt()) {
      if (a.look == Look::Panel) widest = std::max(widest, metrics.horizontalAdvance(a.caption));
    }
    if (widest <= room) break;
  }
  return size;
}

// The wall, the six panel places (blank), the darker band with its two arcs, and the
// "Закодировать!" note pointing at the round button: everything the buttons lie on.
QImage paintMenuWall() {
  BrickWallStyle style;
  style.seed = 0x6d656e75;
  QImage wall = paintBrickWall({kMenuBackgroundWidth, kMenuBackgroundHeight}, style);
  QPainter painter(&wall);
  painter.setRenderHint(QPainter::Antialiasing);

  QPainterPath band = leftArc().toReversed();
  band.connectPath(rightArc());
  band.lineTo(1620, 980);
  band.lineTo(-20, 980);
  band.closeSubpath();
  QLinearGradient dark(0, 790, 0, 960);
  dark.setColorAt(0.0, QColor(0, 0, 0, 120));
  dark.setColorAt(1.0, QColor(0, 0, 0, 70));
  painter.setPen(Qt::NoPen);
  painter.setBrush(dark);
  painter.drawPath(band);

  const std::vector<MenuPicture>& buttons = menuButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttonArt()[i].look == Look::Panel) drawPanel(painter, placeInBackground(buttons[i]));
  }

  metal::strokeTube(painter, leftArc(), 13);
  metal::strokeTube(painter, rightArc(), 13);

  drawSlantedText(painter, QStringLiteral("Закодировать!"), QPointF(46, 936), -8, 50);
  QPainterPath pointer(QPointF(500, 872));
  pointer.quadTo(QPointF(590, 872), QPointF(660, 842));
  drawPointerArrow(painter, pointer, 7);
  return wall;
}

QImage paintButton(const MenuPicture& place, const ButtonArt& art, const QImage& wall,
                   int captionSize) {
  QImage picture(place.stored, QImage::Format_RGB32);
  if (art.look == Look::Panel) {
    QPainter painter(&picture);
    drawPanel(painter, picture.rect(), art.caption, captionSize);
    return picture;
  }
  // The wall behind a tab or the round button is the background's own wall at that place,
  // so the button's picture joins the background seamlessly.
  picture = wall.copy(placeInBackground(place))
                .scaled(place.stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
  QPainter painter(&picture);
  switch (art.look) {
    case Look::HelpTab:
      drawHelpTab(painter, place.stored);
      break;
    case Look::SiteTab:
      drawSiteTab(painter, place.stored);
      break;
    case Look::RoundButton:
      drawRoundButton(painter, place.stored);
      break;
    case Look::Exit:
      drawSlantedText(painter, QStringLiteral("Выход"), QPointF(20, 44), 12, 46);
      break;
    case Look::Panel:
      break;
  }
  return picture;
}

}  // namespace

MenuArt paintMenuArt() {
  const QImage wall = paintMenuWall();
  const int captionSize = panelCaptionSize();
  const std::vector<MenuPicture>& places = menuButtons();

  MenuArt art;
  for (size_t i = 0; i < places.size(); ++i) {
    art.buttons.push_back(paintButton(places[i], buttonArt()[i], wall, captionSize));
  }

  art.background = wall;
  QPainter painter(&art.background);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (size_t i = 0; i < places.size(); ++i) {
    if (buttonArt()[i].paintedInBackground) {
      painter.drawImage(QRectF(placeInBackground(places[i])), art.buttons[i]);
    }
  }
  return art;
}
