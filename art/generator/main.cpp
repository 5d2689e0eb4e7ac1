// artgen: paints every picture of the package and writes them where the programs' build
// picks them up.
//   artgen OUTDIR            background.jpg, menu/*.jpg, speed-chart.jpg, icon.ico
//   artgen --preview OUTDIR  the same, plus PNG previews of how the programs draw them
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "brick_wall.h"
#include "font_files.h"
#include "ico_writer.h"
#include "jpeg_writer.h"
#include "menu_art.h"
#include "nearest_scale.h"
#include "previews.h"
#include "program_icon.h"
#include "speed_chart.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: artgen [--preview] OUTDIR\n");
  return EXIT_FAILURE;
}

// Writes the JPEG and returns the picture as it decodes, which is what the programs show.
QImage writeAndReload(const QImage& image, const QString& path, int chromaQuality = 90) {
  writeJpeg(image, path, 90, chromaQuality);
  QImage decoded(path);
  return decoded.isNull() ? image : decoded;
}

bool savePng(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
  return false;
}

// The icon enlarged eight times, its transparent pixels in a light checker pattern.
QImage iconPreview(const Icon16& icon) {
  constexpr int n = Icon16::kSize;
  QImage out(n, n, QImage::Format_RGB32);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int i = y * n + x;
      out.setPixel(x, y,
                   icon.transparent[i] ? ((x + y) % 2 ? 0xffd0d0d0 : 0xfff0f0f0)
                                       : icon.palette[icon.index[i]]);
    }
  }
  return nearestScaled(out, {n * 8, n * 8});
}

}  // namespace

int main(int argc, char** argv) {
  // Painting needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  bool preview = false;
  QString outDir;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--preview")) {
      preview = true;
    } else if (outDir.isEmpty() && !arg.startsWith('-')) {
      outDir = arg;
    } else {
      return usage();
    }
  }
  if (outDir.isEmpty()) return usage();

  const QString fontError = fonts::load();
  if (!fontError.isEmpty()) {
    std::fprintf(stderr, "artgen: %s\n", qPrintable(fontError));
    return EXIT_FAILURE;
  }
  QDir dir(outDir);
  if (!dir.mkpath(QStringLiteral("menu"))) {
    std::fprintf(stderr, "artgen: cannot create %s/menu\n", qPrintable(outDir));
    return EXIT_FAILURE;
  }

  BrickWallStyle wallStyle;
  wallStyle.seed = 0x77616c6c;
  const QImage background =
      writeAndReload(paintBrickWall({1600, 960}, wallStyle), dir.filePath("background.jpg"));

  MenuArt menu = paintMenuArt();
  menu.background = writeAndReload(menu.background, dir.filePath("menu/I1.jpg"));
  const std::vector<MenuPicture>& places = menuButtons();
  for (size_t i = 0; i < places.size(); ++i) {
    menu.buttons[i] =
        writeAndReload(menu.buttons[i], dir.filePath("menu/" + places[i].name + ".jpg"));
  }

  // Finer chroma for the chart keeps each bar's colour exact even on the thin disc of the
  // first bar.
  const QImage chart = writeAndReload(speed_chart::paint(), dir.filePath("speed-chart.jpg"), 95);

  const Icon16 icon = paintProgramIcon();
  if (!writeIco(icon, dir.filePath("icon.ico"))) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(dir.filePath("icon.ico")));
    return EXIT_FAILURE;
  }

  if (preview) {
    const bool ok =
        savePng(previews::menuWindow(menu), dir.filePath("menu-preview.png")) &&
        savePng(previews::aboutBackground(background), dir.filePath("about-preview.png")) &&
        savePng(previews::speedChart(chart), dir.filePath("chart-preview.png")) &&
        savePng(iconPreview(icon), dir.filePath("icon-preview.png"));
    if (!ok) return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
