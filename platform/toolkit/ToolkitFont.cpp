#include "toolkit/ToolkitFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <map>

#include "FontFiles.h"

namespace {

// The families that the running toolkit knows our faces by; they are valid for its life only.
using FamilyCache = std::map<std::pair<std::string, bool>, QString>;
FamilyCache* families = nullptr;

// The family under which the toolkit knows a face, once the compiled-in file is registered.
QString RegisteredFamily(const std::string& face, bool bold) {
  if (!families) families = new FamilyCache;
  auto& family = (*families)[{face, bold}];
  if (family.isEmpty()) {
    ResourceData data = FontFileData(face, bold);
    int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(data.data), static_cast<qsizetype>(data.size)));
    QStringList names = QFontDatabase::applicationFontFamilies(id);
    family = names.isEmpty() ? QString::fromStdString(face) : names.front();
  }
  return family;
}

}  // namespace

QFont ToolkitFont(const TFont& font) {
  QFont result(RegisteredFamily(font.Name, font.Bold));
  result.setPixelSize(font.Height < 0 ? -font.Height : font.Height);
  result.setBold(font.Bold);
  result.setKerning(false);
  result.setHintingPreference(QFont::PreferFullHinting);
  result.setStyleStrategy(QFont::NoFontMerging);
  return result;
}

void ReleaseToolkitFonts() {
  delete families;
  families = nullptr;
}
