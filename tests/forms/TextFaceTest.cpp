#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "TextFace.h"

namespace {

// The ink of a text drawn black on white, in pixels' worth of full coverage, and the rows it
// reaches.
struct Ink {
  double amount = 0;
  int top = -1, bottom = -1;
};

template <class Draw>
Ink InkOf(const TextFace& face, Draw draw) {
  QImage image(800, 3 * face.LineHeight(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    draw(painter, face);
  }
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int dark = 255 - qGray(image.pixel(x, y));
      if (dark == 0) continue;
      ink.amount += dark / 255.0;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y + 1;
    }
  return ink;
}

}  // namespace

// Captions measure as the text-drawing call lays them out.
TEST(TextFace, CaptionLayout) {
  const TextFace& face = TextFace::Of(TFont{"Tahoma", -15, true, clYellow});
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
  EXPECT_EQ(TextFace::Of(TFont{"Tahoma", -15, true, clYellow}).AverageCharWidth(), 7);
  EXPECT_EQ(TextFace::Of(TFont{"Tahoma", -11, false, clWindowText}).LineHeight(), 13);
}

// Bold text is drawn with bold strokes at every size the windows use, by labels and buttons
// (captions) and the text box (lines) alike, though Tahoma's bold file holds the regular
// outlines; the ink stays on the line that the font's height gives it.
TEST(TextFace, BoldHasClearlyMoreInkThanRegular) {
  const std::u16string text = u"Выберете элемент меню, которым желаете воспользоваться CAST-256";
  const struct {
    const char* name;
    int em;
  } fonts[] = {{"Tahoma", 13}, {"Tahoma", 15}, {"Tahoma", 16},
               {"Tahoma", 20}, {"Tahoma", 24}, {"Times New Roman", 27}};
  for (const auto& f : fonts) {
    const TextFace& regular = TextFace::Of(TFont{f.name, -f.em, false, clBlack});
    const TextFace& bold = TextFace::Of(TFont{f.name, -f.em, true, clBlack});
    // On the middle line of three, so that ink outside the line would show.
    auto caption = [&](QPainter& painter, const TextFace& face) {
      face.DrawCaption(painter, 2, face.LineHeight(), text, 0x000000);
    };
    auto plain = [&](QPainter& painter, const TextFace& face) {
      face.DrawText(painter, 2, face.LineHeight(), text, 0x000000);
    };
    const Ink thin = InkOf(regular, caption), thick = InkOf(bold, caption);
    EXPECT_GE(thick.amount, 1.3 * thin.amount)
        << f.name << " " << f.em << ": " << thick.amount << " against " << thin.amount;
    EXPECT_EQ(InkOf(bold, plain).amount, thick.amount) << f.name << " " << f.em;
    EXPECT_GE(thick.top, bold.LineHeight()) << f.name << " " << f.em;
    EXPECT_LE(thick.bottom, 2 * bold.LineHeight()) << f.name << " " << f.em;
  }
}
