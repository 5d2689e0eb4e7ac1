/*
 * Checks the CP1251 conversions of AnsiCodePage.h in both directions and their lower-casing,
 * partly against fixed cases and partly against the C library's own iconv converter and towlower_l
 * tables. LibraryConverts gives the library's reading of one byte, and Hex labels each failing
 * case. The byte-by-byte tests walk all 256 values. Byte 0x98 is treated apart, since the code
 * page leaves it unassigned.
 */
#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <cerrno>
#include <cstdio>

#include "AnsiCodePage.h"

namespace {

// One byte converted by the C library's own CP1251 converter; false when it rejects the byte.
bool LibraryConverts(unsigned char byte, char16_t* result) {
  // A fresh converter for each byte keeps iconv's shift state from carrying over between calls;
  // the cost is small for 256 bytes.
  iconv_t converter = iconv_open("UTF-16LE", "CP1251");
  // iconv_open signals failure with the value (iconv_t)-1, not with a null handle.
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  // Success needs the call to succeed and to write exactly two bytes: one UTF-16 code unit, so a
  // byte yielding a surrogate pair or nothing counts as rejected.
  bool ok = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
            sizeof out - outLeft == 2;
  iconv_close(converter);
  *result = static_cast<char16_t>(out[0] | out[1] << 8);
  return ok;
}

std::string Hex(unsigned value) {
  char text[16];
  // Two hex digits at least, so 0x0A prints as "0x0A"; sixteen bytes hold any unsigned value in
  // this format.
  std::snprintf(text, sizeof text, "0x%02X", value);
  return text;
}

}  // namespace

TEST(AnsiCodePage, CharacteristicBytes) {
  const struct {
    unsigned char byte;
    char16_t character;
  } cases[] = {
      {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F}, {0x80, u'Ђ'}, {0x88, u'€'},
      {0x96, u'–'},   {0x98, 0x0098},  // unassigned: the C1 control of the same number
      {0xA0, 0x00A0}, {0xA8, u'Ё'},   {0xAB, u'«'},   {0xB8, u'ё'}, {0xB9, u'№'},
      {0xBF, u'ї'},   {0xC0, u'А'},   {0xDF, u'Я'},   {0xE0, u'а'}, {0xFF, u'я'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<unsigned>(AnsiCharToUnicode(c.byte)), static_cast<unsigned>(c.character))
        << Hex(c.byte);
}

TEST(AnsiCodePage, AgreesWithTheLibraryConverterOnEveryByte) {
  char16_t probe;
  // Probing a plain byte first turns a missing CP1251 converter into one clear failure rather than
  // 255 confusing ones.
  ASSERT_TRUE(LibraryConverts('A', &probe)) << "the C library has no CP1251 converter";
  for (unsigned byte = 0; byte < 256; ++byte) {
    char16_t expected = 0;
    bool converts = LibraryConverts(static_cast<unsigned char>(byte), &expected);
    // Here the library rejects the byte, while AnsiCharToUnicode maps it to U+0098, so the two
    // cannot be compared.
    if (byte == 0x98) {
      EXPECT_FALSE(converts) << "0x98 is expected to be the one unassigned byte";
      continue;
    }
    ASSERT_TRUE(converts) << Hex(byte);
    EXPECT_EQ(static_cast<unsigned>(AnsiCharToUnicode(static_cast<unsigned char>(byte))),
              static_cast<unsigned>(expected))
        << Hex(byte);
  }
}

TEST(AnsiCodePage, TextConvertsCharacterByCharacter) {
  EXPECT_EQ(AnsiToUnicode("\xCF\xF0\xE8\xE2\xE5\xF2, \xA8\xEB\xEA\xE0!"), u"Привет, Ёлка!");
  // A string_view with an explicit length keeps the embedded NUL, showing that conversion does not
  // stop at zero bytes.
  EXPECT_EQ(AnsiToUnicode(std::string_view("a\0b", 3)), std::u16string(u"a\0b", 3));
  EXPECT_EQ(AnsiToUnicode(""), u"");
}

TEST(AnsiCodePage, EveryByteComesBack) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  std::u16string text = AnsiToUnicode(all);
  // One code unit per byte, so each byte can map back to itself, 0x98 included.
  ASSERT_EQ(text.size(), all.size());
  EXPECT_EQ(UnicodeToAnsi(text), all);
}

TEST(AnsiCodePage, CharactersTheCodePageLacksBecomeTheReplacement) {
  const struct {
    std::u16string text;
    char replacement;
    std::string bytes;
  } cases[] = {
      {u"Ёлка €5", '?',
       "\xA8\xEB\xEA\xE0 \x88"
       "5"},
      {u"café", '?', "caf?"},
      {u"中文", '*', "**"},
      {u"a\U0001F600b", '?', "a?b"},              // a surrogate pair is one character
      {std::u16string{0xD800, u'a'}, '?', "?a"},  // lone surrogates
      {std::u16string{u'a', 0xDC00}, '#', "a#"},
      {std::u16string{0x0000, 0x007F, 0x00A0}, '?', std::string("\0\x7F\xA0", 3)},
      {u"\u0451\u2116\u00AB", '?', "\xB8\xB9\xAB"},
      {u"", '?', ""},
  };
  // The replacement stands for each character the page lacks, not for each code unit, as the
  // surrogate cases show.
  for (const auto& c : cases) EXPECT_EQ(UnicodeToAnsi(c.text, c.replacement), c.bytes);
}

TEST(AnsiCodePage, LowerCasing) {
  const struct {
    char16_t capital, small;
  } cases[] = {
      {u'A', u'a'},
      {u'Z', u'z'},
      {u'А', u'а'},
      {u'Я', u'я'},
      {u'Ё', u'ё'},
      {u'Ђ', u'ђ'},
      {u'Ѓ', u'ѓ'},
      {u'Ј', u'ј'},
      {u'Ў', u'ў'},
      {u'Џ', u'џ'},
      {u'Ґ', u'ґ'},
      // Small letters, signs, and capitals the code page lacks stay as they are.
      {u'я', u'я'},
      {u'a', u'a'},
      {u'№', u'№'},
      {u'€', u'€'},
      {u'1', u'1'},
      {0x0400, 0x0400},
      {0x040D, 0x040D},
      {u'É', u'É'},
      {u'Σ', u'Σ'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<unsigned>(AnsiLowerCase(c.capital)), static_cast<unsigned>(c.small))
        << Hex(c.capital);
}

// Every character of the code page lower-cases as the C library's Unicode tables say, when the
// small letter is in the code page too.
TEST(AnsiCodePage, LowerCasingAgreesWithTheLibraryOnEveryByte) {
  locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(unicode, static_cast<locale_t>(nullptr)) << "no C.UTF-8 locale";
  // Confirms that the locale really lower-cases Cyrillic before relying on it for every byte.
  ASSERT_EQ(towlower_l(L'Я', unicode), static_cast<wint_t>(L'я'));
  for (unsigned byte = 0; byte < 256; ++byte) {
    char16_t c = AnsiCharToUnicode(static_cast<unsigned char>(byte));
    auto expected = static_cast<char16_t>(towlower_l(c, unicode));
    // A small letter the page cannot hold leaves the expected result as the character itself,
    // matching how AnsiLowerCase keeps such capitals.
    if (UnicodeToAnsi(std::u16string(1, expected), '?') == "?") expected = c;  // none in the page
    EXPECT_EQ(static_cast<unsigned>(AnsiLowerCase(c)), static_cast<unsigned>(expected))
        << Hex(byte);
  }
  freelocale(unicode);
}
