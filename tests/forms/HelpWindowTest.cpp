#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "Lettering.h"
#include "MenuButtonPress.h"
#include "ShownForm.h"
#include "SystemColors.h"
#include "TApplication.h"
#include "TextFace.h"
#include "Unit1.h"

namespace {

class HelpWindow : public testing::Test {
 protected:
  void SetUp() override {
    form = CreateShownForm<TForm1>();
    window = form->Window();
  }
  void TearDown() override { delete form; }

  // The labels shown, by name, in order.
  std::string Shown() const {
    std::string names;
    for (TLabel* l : Labels())
      if (l->Visible()) names += (names.empty() ? "" : " ") + l->Name;
    return names;
  }
  std::vector<TLabel*> Labels() const {
    return {form->lbl1, form->lbl2, form->lbl3, form->lbl4, form->lbl5,
            form->lbl6, form->lbl7, form->lbl8, form->lbl9};
  }
  QImage Shot() const { return window->grab().toImage(); }

  TForm1* form = nullptr;
  QWidget* window = nullptr;
};

// Pixels darker than mid-grey in a rectangle.
int DarkPixels(const QImage& image, const QRect& box) {
  int dark = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

}  // namespace

TEST_F(HelpWindow, WindowAsDesigned) {
  EXPECT_EQ(form->Caption(), "Справка");
  EXPECT_EQ(window->size(), QSize(800, 480));
  EXPECT_EQ(form->Left(), 347);
  EXPECT_EQ(form->Top(), 196);
  EXPECT_TRUE(form->btn1->Focused());
  QImage shot = Shot();
  const QRgb face = 0xFF000000u | ColorToRGB(clBtnFace);
  for (int x = 0; x < 800; x += 7) EXPECT_EQ(shot.pixel(x, 479), face) << x;
}

TEST_F(HelpWindow, MenuButtonStartsTheMenuAndClosesTheWindow) {
  CheckMenuButton(form, form->btn1, true);
  delete form;
  ProgramRun run;  // the press ended the program: the next one is a program of its own
  form = CreateShownForm<TForm1>();
  CheckMenuButton(form, form->btn1, false);
  form = nullptr;  // freed with its program
}

// Any button after any other: the labels of the last page pressed, and those alone.
TEST_F(HelpWindow, PageTable) {
  EXPECT_EQ(Shown(), "lbl1 lbl2 lbl6");  // opens on the instruction page
  const struct {
    TButton* TForm1::*button;
    const char* shown;
  } pages[] = {{&TForm1::btn8, "lbl1 lbl2 lbl6"},
               {&TForm1::btn3, "lbl3 lbl7 lbl9"},
               {&TForm1::btn4, "lbl4 lbl5 lbl8"}};
  for (const auto& before : pages)
    for (const auto& after : pages) {
      QTest::mouseClick((form->*before.button)->Widget(), Qt::LeftButton);
      QTest::mouseClick((form->*after.button)->Widget(), Qt::LeftButton);
      EXPECT_EQ(Shown(), after.shown) << before.shown << " then " << after.shown;
    }
}

TEST_F(HelpWindow, HiddenLabelsLeaveNothingBehind) {
  TBitmap background = form->img1->Picture()->Draw(800, 479);
  auto expectBackground = [&](TLabel* label) {
    QImage shot = Shot();
    TRect box = label->BoundsRect();
    int differing = 0;
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int x = box.Left; x < box.Right; ++x)
        differing += shot.pixel(x, y) != background.Pixel(x, y);
    EXPECT_EQ(differing, 0) << label->Name;
  };
  auto expectText = [&](TLabel* label) {
    QImage shot = Shot();
    TRect box = label->BoundsRect();
    int yellow = 0;
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int x = box.Left; x < box.Right; ++x) yellow += shot.pixel(x, y) == 0xFFFFFF00u;
    EXPECT_GT(yellow, 20) << label->Name;
  };
  QTest::mouseClick(form->btn4->Widget(), Qt::LeftButton);  // the support page
  QApplication::processEvents();
  // The titles share their places, so the lines show it best.
  for (TLabel* l : {form->lbl1, form->lbl2, form->lbl3, form->lbl9}) expectBackground(l);
  for (TLabel* l : {form->lbl4, form->lbl5, form->lbl8}) expectText(l);
  QTest::mouseClick(form->btn3->Widget(), Qt::LeftButton);  // navigation, over instruction's places
  QApplication::processEvents();
  for (TLabel* l : {form->lbl4, form->lbl5}) expectBackground(l);
  for (TLabel* l : {form->lbl3, form->lbl7, form->lbl9}) expectText(l);
}

// Each label takes the size of its caption: heights exactly as designed, widths within what
// Debian's Tahoma differs by from the one the layout was measured with.
TEST_F(HelpWindow, LabelsMeasureTheirCaptions) {
  const struct {
    TLabel* TForm1::*label;
    int width, height, tolerance;
  } sizes[] = {
      {&TForm1::lbl1, 544, 18, 12}, {&TForm1::lbl2, 367, 18, 0}, {&TForm1::lbl3, 562, 18, 12},
      {&TForm1::lbl6, 151, 29, 2},  {&TForm1::lbl7, 136, 29, 0}, {&TForm1::lbl8, 143, 29, 0},
      {&TForm1::lbl9, 504, 18, 12},
  };
  for (const auto& s : sizes) {
    TLabel* label = form->*s.label;
    EXPECT_NEAR(label->Width(), s.width, s.tolerance) << label->Name;
    EXPECT_EQ(label->Height(), s.height) << label->Name;
  }
  EXPECT_EQ(form->lbl4->Height(), 24);
  EXPECT_EQ(form->lbl1->BoundsRect().Left, 192);
  EXPECT_EQ(form->lbl1->BoundsRect().Top, 112);
}

// Tab stops every eight average character widths from the label's left edge; blanks kept.
TEST_F(HelpWindow, TabsAndBlanksInCaptions) {
  const TextFace& face = TextFace::Of(form->lbl1->Font());
  EXPECT_EQ(face.TabStop(), 56);
  std::u16string afterTab = u"Нажмите на него левой кнопкой мыши.";
  EXPECT_EQ(form->lbl2->Width(), 56 + face.TextWidth(afterTab));
  EXPECT_EQ(form->lbl9->Width(),
            face.TextWidth(u"2)            Для навигации по программе используйте главное меню"));
  EXPECT_NE(form->lbl3->Caption().find("и  клавиатуру"), std::string::npos);
}

TEST_F(HelpWindow, RuleIsOneLightLineWithAShadowedEnd) {
  QImage shot = Shot();
  const QRgb light = 0xFF000000u | ColorToRGB(clBtnHighlight);
  const QRgb shadow = 0xFF000000u | ColorToRGB(clBtnShadow);
  for (int y = 40; y <= 463; ++y) ASSERT_EQ(shot.pixel(184, y), light) << y;
  EXPECT_EQ(shot.pixel(184, 464), shadow);
  EXPECT_NE(shot.pixel(184, 465), shadow);
  EXPECT_NE(shot.pixel(183, 200), light);
  EXPECT_NE(shot.pixel(185, 200), light);
}

TEST_F(HelpWindow, TabAndArrowsCycleThroughTheButtons) {
  TButton* order[] = {form->btn1, form->btn8, form->btn3, form->btn4, form->btn1};
  for (Qt::Key forward : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down}) {
    form->btn1->SetFocus();
    for (size_t i = 1; i < std::size(order); ++i) {
      QTest::keyClick(QApplication::focusWidget(), forward);
      EXPECT_TRUE(order[i]->Focused()) << forward << " after " << order[i - 1]->Name;
    }
  }
  for (Qt::Key back : {Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Up}) {
    form->btn1->SetFocus();
    for (size_t i = std::size(order) - 1; i > 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), back);
      EXPECT_TRUE(order[i - 1]->Focused()) << back << " from " << order[i]->Name;
    }
  }
}

// On every line of every page, as a reader sees it: each run of blank columns that holds a word
// space or a tab is wider than every run between two letters of a word; and no two letters' ink
// touches.
TEST_F(HelpWindow, WordSpacesAreWiderThanGapsAndLettersNeverTouch) {
  for (TButton* TForm1::*page : {&TForm1::btn8, &TForm1::btn3, &TForm1::btn4}) {
    QTest::mouseClick((form->*page)->Widget(), Qt::LeftButton);
    QApplication::processEvents();
    const QImage shot = Shot();
    for (TLabel* label : Labels()) {
      if (!label->Visible()) continue;
      // Yellow over the blue wall.
      ExpectWordSpacesWiderThanGaps(shot, *label, [](QRgb p) { return qRed(p) > qBlue(p) + 64; });
      const std::string touching = TouchingLetters(*label);
      EXPECT_TRUE(touching.empty()) << label->Name << ":" << touching;
    }
  }
}

// The page buttons' bold captions are drawn with bold strokes: clearly more dark pixels than
// the same caption drawn in the regular face.
TEST_F(HelpWindow, PageButtonCaptionsAreBold) {
  for (TButton* button : {form->btn8, form->btn3, form->btn4}) {
    const QImage shot = button->Widget()->grab().toImage();
    const QRect inside = shot.rect().adjusted(4, 4, -4, -4);
    const TFont font{"Tahoma", -16, false, clBlack};  // theirs, not bold
    QImage regular(shot.size(), QImage::Format_RGB32);
    regular.fill(Qt::white);
    {
      QPainter painter(&regular);
      TextFace::Of(font).DrawCaption(painter, 8, 8, Utf16(button->Caption()), 0x000000);
    }
    const int bold = DarkPixels(shot, inside), thin = DarkPixels(regular, inside);
    EXPECT_GE(bold, 1.3 * thin) << button->Caption() << ": " << bold << " against " << thin;
  }
}
