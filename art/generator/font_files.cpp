/*
 * Registers the font files with Qt's application font database and keeps the family names and the
 * condensed file's path in file-level strings. The accessors build fonts from those strings, so
 * load() must have succeeded before any of them is used. Every font comes unhinted and
 * antialiased, at a pixel size rather than a point size.
 */
#include "font_files.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace fonts {
namespace {

// Set by load() and read by the accessors below.
QString tahomaFamily;
QString condensedFile;
QString chartFamily;

// Registers one file and returns its family name, or an empty string.
QString addFile(const QString& path) {
  if (!QFile::exists(path)) return {};
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

QFont make(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace

QString load() {
  const QString wine = QStringLiteral("/usr/share/wine/fonts/");
  tahomaFamily = addFile(wine + "tahoma.ttf");
  // The bold Tahoma file's family name is not kept: registering it lets setBold(true) on the
  // regular family pick the bold face.
  if (tahomaFamily.isEmpty() || addFile(wine + "tahomabd.ttf").isEmpty()) {
    return QStringLiteral("Tahoma not found in %1 (package fonts-wine)").arg(wine);
  }
  const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
  condensedFile = dejavu + "DejaVuSansCondensed-Bold.ttf";
  // The condensed file is never registered; building a QRawFont from it only checks that it can be
  // read.
  if (!QRawFont(condensedFile, 12).isValid()) {
    return QStringLiteral("DejaVu Sans Condensed Bold not found in %1 (package fonts-dejavu-core)")
        .arg(dejavu);
  }
  const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation/");
  chartFamily = addFile(liberation + "LiberationSans-Regular.ttf");
  // Liberation Sans is preferred and DejaVu Sans is the fallback, each with its bold file, so
  // chartSans(size, true) finds a bold face. Whether a bold file loads is not checked.
  if (!chartFamily.isEmpty()) {
    addFile(liberation + "LiberationSans-Bold.ttf");
  } else {
    chartFamily = addFile(dejavu + "DejaVuSans.ttf");
    addFile(dejavu + "DejaVuSans-Bold.ttf");
  }
  if (chartFamily.isEmpty()) {
    return QStringLiteral("neither Liberation Sans nor DejaVu Sans found");
  }
  return {};
}

QFont tahoma(int pixelSize) {
  return make(tahomaFamily, pixelSize, false);
}
QFont tahomaBold(int pixelSize) {
  return make(tahomaFamily, pixelSize, true);
}
QRawFont condensedBold(int pixelSize) {
  // Each call reads the file again.
  return QRawFont(condensedFile, pixelSize, QFont::PreferNoHinting);
}
QFont chartSans(int pixelSize, bool bold) {
  return make(chartFamily, pixelSize, bold);
}

}  // namespace fonts
