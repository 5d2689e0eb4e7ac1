#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// One picture button of the menu window: its box in the 800x480 client area, the size of its
// stored picture and the size at which the proportional fit draws that picture.
struct MenuPicture {
  QString name;  // control name, also the picture's file name without ".jpg"
  QRect box;
  QSize stored;
  QSize drawn;
};

// The ten picture buttons in layout order (the order in which the window draws them).
const std::vector<MenuPicture>& menuButtons();

// The menu's background is 1600x960 and drawn at 800x479.
inline constexpr int kMenuBackgroundWidth = 1600;
inline constexpr int kMenuBackgroundHeight = 960;

struct MenuArt {
  QImage background;            // I1
  std::vector<QImage> buttons;  // in menuButtons() order, each at its stored size
};

// Paints the buttons first, then the background with a painting of eight of them at their
// places (the panels under img1 and img2 stay blank), so each button lies over its own image.
MenuArt paintMenuArt();
