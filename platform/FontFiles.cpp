#include "FontFiles.h"

#include <map>
#include <memory>

#include "Exceptions.h"

ResourceData FontFileData(const std::string& face, bool bold) {
  if (face == "Tahoma") return FindResourceData(bold ? "fonts/tahomabd.ttf" : "fonts/tahoma.ttf");
  if (face == "Times New Roman")
    return FindResourceData(bold ? "fonts/LiberationSerif-Bold.ttf"
                                 : "fonts/LiberationSerif-Regular.ttf");
  throw EReadError("Font \"" + face + "\" is not available");
}

const TrueTypeFont& FontMetrics(const std::string& face, bool bold) {
  static std::map<std::pair<std::string, bool>, std::unique_ptr<TrueTypeFont>> cache;
  auto& font = cache[{face, bold}];
  if (!font) {
    ResourceData data = FontFileData(face, bold);
    font = std::make_unique<TrueTypeFont>(data.data, data.size);
  }
  return *font;
}

bool BoldNeedsThickening(const std::string& face) {
  return face == "Tahoma";
}
