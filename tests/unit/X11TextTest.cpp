#include <gtest/gtest.h>

#include "X11Text.h"

TEST(X11Text, LatinOneAsStringAnythingElseAsCompoundText) {
  const struct {
    const char* utf8;
    bool compound;
    std::string bytes;
  } cases[] = {
      {"start", false, "start"},
      {"", false, ""},
      {"école", false,
       "\xe9"
       "cole"},
      {"a\tb\x01\x7f", false, "a\tb??"},  // controls other than tab and newline
      {"A\xff\xc3", false, "A??"},        // bytes that are no UTF-8
      // Cyrillic takes ISO 8859-5 on the right half: П у с к are 0xBF 0xE3 0xE1 0xDA there.
      {"Пуск", true, "\x1b-L\xbf\xe3\xe1\xda"},
      {"Ёё№ Ђџ", true, "\x1b-L\xa1\xf1\xf0 \xa2\xff"},
      // Switching between the right halves names the set each time it changes.
      {"Пé-ю", true, "\x1b-L\xbf\x1b-A\xe9-\x1b-L\xee"},
      // Characters of neither set go in a UTF-8 segment, after which the sets in use before
      // it hold again.
      {"a—b", true, "a\x1b%G\xe2\x80\x94\x1b%@b"},
      {"Ѐ—Ж", true, "\x1b%G\xd0\x80\xe2\x80\x94\x1b%@\x1b-L\xb6"},
      {"Ж😀ж", true, "\x1b-L\xb6\x1b%G\xf0\x9f\x98\x80\x1b%@\xd6"},
      {"Ж😀é", true, "\x1b-L\xb6\x1b%G\xf0\x9f\x98\x80\x1b%@\x1b-A\xe9"},
      {"Пуск—", true, "\x1b-L\xbf\xe3\xe1\xda\x1b%G\xe2\x80\x94\x1b%@"},
  };
  for (const auto& c : cases) {
    X11Text text = X11TextFromUtf8(c.utf8);
    EXPECT_EQ(text.compound, c.compound) << c.utf8;
    EXPECT_EQ(text.bytes, c.bytes) << c.utf8;
  }
}
