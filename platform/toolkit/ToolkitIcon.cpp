/*
 * Views the picture's ARGB32 pixels in place, with rows width*4 bytes apart, and copies them into
 * an icon.
 */
#include "toolkit/ToolkitIcon.h"

#include <QImage>
#include <QPixmap>

QIcon ToolkitIcon(const TBitmap& picture) {
  QImage image(reinterpret_cast<const uchar*>(picture.pixels.get()), picture.width, picture.height,
               picture.width * 4, QImage::Format_ARGB32);
  return QIcon(QPixmap::fromImage(image.copy()));
}
