/*
 * Composites the generated art into window-sized images using the same nearest-pixel scaling the
 * programs use. The menu and About previews keep a one-pixel bottom row in the window colour.
 */
#include "previews.h"

#include <QPainter>

#include "nearest_scale.h"

namespace previews {

QImage menuWindow(const MenuArt& art) {
  // The background is drawn 800x479, so the bottom row keeps the window colour.
  QImage window(800, 480, QImage::Format_RGB32);
  window.fill(QColor(0xef, 0xef, 0xef));
  QPainter painter(&window);
  painter.drawImage(0, 0, nearestScaled(art.background, {800, 479}));
  const std::vector<MenuPicture>& places = menuButtons();
  for (size_t i = 0; i < places.size(); ++i) {
    // Button picture i goes to place i from menuButtons(), so art.buttons has to hold at least
    // that many images, in the same order.
    painter.drawImage(places[i].box.topLeft(), nearestScaled(art.buttons[i], places[i].drawn));
  }
  return window;
}

QImage aboutBackground(const QImage& background) {
  QImage window(400, 240, QImage::Format_RGB32);
  window.fill(QColor(0xd7, 0xe4, 0xf2));
  QPainter painter(&window);
  painter.drawImage(0, 0, nearestScaled(background, {400, 239}));
  return window;
}

QImage speedChart(const QImage& chart) {
  // The chart is taken straight to the viewer's 377x257 size, with no surrounding window.
  return nearestScaled(chart, {377, 257});
}

}  // namespace previews
