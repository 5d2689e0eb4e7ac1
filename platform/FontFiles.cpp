/*
 * Maps a face name and weight to compiled-in font files. Each file's tables are parsed into a
 * TrueTypeFont once and kept for the rest of the run in a static map keyed by file name.
 */
#include "FontFiles.h"

#include <map>
#include <memory>

#include "Exceptions.h"

namespace {

const char* MetricsFileName(const std::string& face, bool bold) {
  if (face == "Tahoma") return bold ? "fonts/tahomabd.ttf" : "fonts/tahoma.ttf";
  if (face == "Times New Roman")
    return bold ? "fonts/LiberationSerif-Bold.ttf" : "fonts/LiberationSerif-Regular.ttf";
  // Any other face raises EReadError, from FontMetrics and LetterShapes as well.
  throw EReadError("Font \"" + face + "\" is not available");
}

// The file's tables, read once.
FontFile Open(const std::string& name) {
  static std::map<std::string, std::unique_ptr<TrueTypeFont>> fonts;
  FontFile file{FindResourceData(name)};
  auto& font = fonts[name];
  // Entries are never removed from the map, so the pointer handed out in each FontFile stays
  // valid.
  if (!font) font = std::make_unique<TrueTypeFont>(file.data.data, file.data.size);
  file.font = font.get();
  return file;
}

}  // namespace

ResourceData FontFileData(const std::string& face, bool bold) {
  return FindResourceData(MetricsFileName(face, bold));
}

const TrueTypeFont& FontMetrics(const std::string& face, bool bold) {
  return *Open(MetricsFileName(face, bold)).font;
}

std::vector<FontFile> LetterShapes(const std::string& face, bool bold) {
  if (face != "Tahoma") return {Open(MetricsFileName(face, bold))};
  if (bold) return {Open("fonts/DejaVuSansCondensed-Bold.ttf")};
  return {Open(MetricsFileName(face, bold)), Open("fonts/DejaVuSansCondensed.ttf")};
}
