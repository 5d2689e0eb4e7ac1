#include "X11Text.h"

#include <vector>

#include "Utf8.h"

namespace {

// The byte of ISO 8859-5 for a Cyrillic character, or 0 when that code page has none.
unsigned char Iso8859Cyrillic(char32_t c) {
  if (c >= 0x0401 && c <= 0x045F && c != 0x040D && c != 0x0450 && c != 0x045D)
    return static_cast<unsigned char>(c - 0x0401 + 0xA1);
  if (c == 0x2116) return 0xF0;  // №
  return 0;
}

bool Allowed(char32_t c) {
  return c == '\t' || c == '\n' || (c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0));
}

}  // namespace

X11Text X11TextFromUtf8(std::string_view utf8) {
  std::vector<char32_t> codes;
  for (size_t i = 0; i < utf8.size();) {
    Utf8Char c = DecodeUtf8(utf8, i);
    codes.push_back(c.length && Allowed(c.code) ? c.code : U'?');
    i += c.length ? c.length : 1;
  }
  X11Text text;
  bool latin1 = true;
  for (char32_t c : codes) latin1 = latin1 && c <= 0xFF;
  if (latin1) {
    for (char32_t c : codes) text.bytes += static_cast<char>(c);
    return text;
  }
  // Compound Text starts with ASCII on the left half and Latin-1 on the right half; a set is
  // named before the first character taken from it. A UTF-8 segment ends with a return to the
  // sets in use before it.
  text.compound = true;
  enum Set { kLatin1, kCyrillic };
  Set right = kLatin1;
  bool inUtf8 = false;
  for (char32_t c : codes) {
    unsigned char cyrillic = Iso8859Cyrillic(c);
    bool other = c > 0xFF && !cyrillic;
    if (other != inUtf8) text.bytes += other ? "\x1b%G" : "\x1b%@";
    inUtf8 = other;
    if (other) {
      text.bytes += EncodeUtf8(c);
      continue;
    }
    if (c >= 0x80 && c <= 0xFF && right != kLatin1) {
      text.bytes += "\x1b-A";
      right = kLatin1;
    } else if (cyrillic && right != kCyrillic) {
      text.bytes += "\x1b-L";
      right = kCyrillic;
    }
    text.bytes += static_cast<char>(cyrillic ? cyrillic : c);
  }
  if (inUtf8) text.bytes += "\x1b%@";
  return text;
}
