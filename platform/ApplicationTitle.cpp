#include "ApplicationTitle.h"

#include "AnsiCodePage.h"
#include "Utf8.h"

std::string ApplicationTitleFromPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  if (name.empty()) return name;
  // The first character stays as it is, however many bytes of UTF-8 it spans.
  size_t i = 1;
  while (i < name.size() && (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) ++i;
  std::string title = name.substr(0, i);
  while (i < name.size()) {
    Utf8Char c = DecodeUtf8(name, i);
    if (c.length == 0) {  // a byte that is no character is kept as the name holds it
      title += name[i++];
    } else {
      title += c.code > 0xFFFF ? name.substr(i, c.length)  // beyond every code page
                               : EncodeUtf8(AnsiLowerCase(static_cast<char16_t>(c.code)));
      i += c.length;
    }
  }
  return title;
}
