#include <gtest/gtest.h>

#include "TextFace.h"

// Captions measure as the text-drawing call lays them out.
TEST(TextFace, CaptionLayout) {
  const TextFace& face = TextFace::Of(TFont{"Tahoma", -15, true, clYellow, DEFAULT_CHARSET});
  const int a = face.CharWidth(u'a'), amp = face.CharWidth(u'&'), line = face.LineHeight();
  ASSERT_EQ(line, 18);
  const struct {
    std::u16string caption;
    TSize size;
  } cases[] = {
      {u"", {0, line}},
      {u"aa", {2 * a, line}},
      {u"&a", {a, line}},               // the ampersand underlines, is not drawn
      {u"&&a", {amp + a, line}},        // two draw one
      {u"a&&&a", {a + amp + a, line}},  // one drawn, one underlining
      {u"\ta", {56 + a, line}},         // the first tab stop, eight average widths out
      {u"aaaaaaaaa\ta", {112 + a, line}},
      {u"a\r\naa", {2 * a, 2 * line}},  // a line break starts a new line
      {u"a\raa\na", {2 * a, 3 * line}},
  };
  for (const auto& c : cases) {
    TSize size = face.MeasureCaption(c.caption);
    EXPECT_EQ(size, c.size) << std::string(c.caption.begin(), c.caption.end());
  }
}

// The average width is the classic lowercase-weighted one, whatever newer average the font
// stores: Tahoma's tab stops lie 56 pixels apart at -15 bold.
TEST(TextFace, TabStopsFromTheClassicAverageWidth) {
  EXPECT_EQ(TextFace::Of(TFont{"Tahoma", -15, true, clYellow, DEFAULT_CHARSET}).AverageCharWidth(),
            7);
  EXPECT_EQ(TextFace::Of(TFont{"Tahoma", -11, false, clWindowText, DEFAULT_CHARSET}).LineHeight(),
            13);
}
