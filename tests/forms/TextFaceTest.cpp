#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "AnsiCodePage.h"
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

// The bold Tahoma sizes of the windows: at 96 pixels per inch, then those new at 120.
constexpr int kBoldTahomaSizes[] = {13, 15, 16, 20, 24, 17, 21, 26, 31};

TFont Tahoma(int em, bool bold) {
  return TFont{"Tahoma", -em, bold, clBlack};
}

// A text drawn black on white, its pen at (pen, line height), on an image three lines high.
QImage Drawn(const TextFace& face, std::u16string_view text, int width, int pen = 0) {
  QImage image(width, 3 * face.LineHeight(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  face.DrawText(painter, pen, face.LineHeight(), text, 0x000000);
  return image;
}

// What a reader sees as ink: a third covered or more.
bool IsInk(const QImage& image, int x, int y) {
  return image.rect().contains(x, y) && qGray(image.pixel(x, y)) <= 170;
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
// outlines: its letters come from a bold face of another family. The ink stays on the line that
// the font's height gives it.
TEST(TextFace, BoldHasClearlyMoreInkThanRegular) {
  const std::u16string text = u"Выберете элемент меню, которым желаете воспользоваться CAST-256";
  struct Font {
    const char* name;
    int em;
  };
  std::vector<Font> fonts = {{"Times New Roman", 27}, {"Times New Roman", 35}};
  for (int em : kBoldTahomaSizes) fonts.push_back({"Tahoma", em});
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

// Every bold letter, where a line puts it, keeps its ink inside its advance with the last column
// free, so that no two letters touch: letters of the other family that would fill their advance
// are drawn narrower. Every other letter of a line is drawn, so that the ink of each lies between
// blank cells.
TEST(TextFace, BoldLettersKeepTheLastColumnOfTheirAdvanceFree) {
  std::u16string letters;
  for (int byte = 0x21; byte <= 0xFF; ++byte) {
    const char16_t c = AnsiCharToUnicode(static_cast<unsigned char>(byte));
    if (QChar(c).isLetterOrNumber()) letters += c;
  }
  for (int em : kBoldTahomaSizes) {
    const TextFace& face = TextFace::Of(Tahoma(em, true));
    std::vector<int> pens = {em};
    for (char16_t c : letters) pens.push_back(pens.back() + face.CharWidth(c));
    for (size_t parity : {0, 1}) {
      QImage image(pens.back() + em, 3 * face.LineHeight(), QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter painter(&image);
        for (size_t i = parity; i < letters.size(); i += 2)
          face.DrawText(painter, pens[i], face.LineHeight(), letters.substr(i, 1), 0x000000);
      }
      for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) ink = IsInk(image, x, y);
        if (!ink) continue;
        const auto cell = std::upper_bound(pens.begin(), pens.end(), x) - pens.begin() - 1;
        const bool drawn = cell >= 0 && cell < static_cast<long>(letters.size()) &&
                           static_cast<size_t>(cell) % 2 == parity;
        EXPECT_TRUE(drawn && x < pens[static_cast<size_t>(cell) + 1] - 1)
            << "ink at " << x << ", size " << em << ", in the advance of "
            << (drawn ? QString(QChar(letters[static_cast<size_t>(cell)])).toStdString()
                      : std::string("a letter not drawn"));
      }
    }
  }
}

// б and 6 are told apart: drawn at the same pen, their ink differs in at least three tenths of
// б's.
TEST(TextFace, BoldBeAndSixAreToldApart) {
  for (int em : kBoldTahomaSizes) {
    const TextFace& face = TextFace::Of(Tahoma(em, true));
    const QImage be = Drawn(face, u"б", 4 * em, em), six = Drawn(face, u"6", 4 * em, em);
    int ink = 0, differing = 0;
    for (int y = 0; y < be.height(); ++y)
      for (int x = 0; x < be.width(); ++x) {
        ink += IsInk(be, x, y);
        differing += IsInk(be, x, y) != IsInk(six, x, y);
      }
    EXPECT_GE(10 * differing, 3 * ink) << em << ": " << differing << " of " << ink;
  }
}

// Every byte that the code page maps to a character draws that character, in regular and in
// bold: never the box drawn for a character that no font has, such as U+0098, the byte that the
// code page leaves unassigned. Tahoma lacks ten of them, which a face of another family draws.
TEST(TextFace, EveryCharacterOfTheCodePageIsDrawn) {
  for (const TFont& font :
       {Tahoma(11, false), Tahoma(13, false), Tahoma(13, true), Tahoma(16, true)}) {
    const TextFace& face = TextFace::Of(font);
    const int width = 4 * face.LineHeight();
    const QImage missing = Drawn(face, u"\u0098", width, width / 4);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      const char16_t c = AnsiCharToUnicode(static_cast<unsigned char>(byte));
      if (c == 0x0098) continue;
      EXPECT_NE(Drawn(face, std::u16string(1, c), width, width / 4), missing)
          << std::hex << byte << (font.Bold ? " bold " : " ") << std::dec << -font.Height;
    }
  }
}
