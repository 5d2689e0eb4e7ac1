#include "AnsiCodePage.h"

namespace {

// 0x80..0xBF: the letters of the other Cyrillic alphabets, typographic marks and a few Latin-1
// signs. 0xC0..0xFF are the Russian alphabet in Unicode order and need no table.
constexpr char16_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

constexpr char16_t kCyrillicA = 0x0410;  // А, at 0xC0; я (U+044F) ends the run at 0xFF

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// The byte for `c`, or -1 when the code page has none.
int AnsiByteOf(char16_t c) {
  if (c < 0x80) return c;
  if (c >= kCyrillicA && c < kCyrillicA + 64) return 0xC0 + (c - kCyrillicA);
  for (int i = 0; i < 64; ++i)
    if (kUpperHalf[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

char16_t AnsiCharToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return kUpperHalf[byte - 0x80];
  return static_cast<char16_t>(kCyrillicA + (byte - 0xC0));
}

std::u16string AnsiToUnicode(std::string_view bytes) {
  std::u16string text(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    text[i] = AnsiCharToUnicode(static_cast<unsigned char>(bytes[i]));
  return text;
}

std::string UnicodeToAnsi(std::u16string_view text, char replacement) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;  // one character beyond the 16-bit range, which the code page never has
      bytes += replacement;
      continue;
    }
    int byte = AnsiByteOf(c);
    bytes += byte < 0 ? replacement : static_cast<char>(byte);
  }
  return bytes;
}

char16_t AnsiLowerCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + (u'a' - u'A'));
  if (c >= u'А' && c <= u'Я') return static_cast<char16_t>(c + (u'а' - u'А'));
  // Ё and the letters of the other Cyrillic alphabets: Ђ..Џ pair with ђ..џ.
  if (c >= 0x0400 && c <= 0x040F && AnsiByteOf(c) >= 0) return static_cast<char16_t>(c + 0x50);
  if (c == u'Ґ') return u'ґ';
  return c;
}
