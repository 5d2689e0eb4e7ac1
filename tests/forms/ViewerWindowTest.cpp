#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "../unit/TempFolder.h"
#include "AnsiCodePage.h"
#include "MemoText.h"
#include "MenuButtonPress.h"
#include "MessageBox.h"
#include "ShownForm.h"
#include "TApplication.h"
#include "TextFace.h"
#include "Unit1.h"
#include "toolkit/MemoWidget.h"

namespace {

// The viewer window built from its real layout in a working folder of the test's own, with
// error boxes recorded instead of shown.
class ViewerWindow : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    SetMessageBoxHook([this](HWND, const std::string& text, const std::string& caption, UINT) {
      boxes.push_back(caption + ": " + text);
      return IDOK;
    });
  }
  void TearDown() override {
    delete form;
    SetMessageBoxHook(nullptr);
    ASSERT_EQ(chdir(previous), 0);
  }

  void Open() {
    form = CreateShownForm<TForm1>();
    window = form->Window();
  }
  void Press(TButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }
  std::string Text() const { return form->mmo1->Text(); }
  int MemoHeight() const { return form->mmo1->Height(); }
  QRgb Pixel(int x, int y) const { return window->grab().toImage().pixel(x, y); }

  TempFolder folder;
  char previous[4096];
  TForm1* form = nullptr;
  QWidget* window = nullptr;
  std::vector<std::string> boxes;
};

const char* const kCipherFiles[] = {"cast-256.txt", "crypton.txt", "deal.txt",   "dfc.txt",
                                    "e2.txt",       "frog.txt",    "safer+.txt", "twofish.txt"};

}  // namespace

TEST_F(ViewerWindow, OpensWithTheOpeningTextAtFullHeight) {
  folder.Write("2.txt", "\xcf\xf0\xe8\xe2\xe5\xf2\nline two\rthree");  // "Привет" in cp1251
  Open();
  EXPECT_EQ(Text(), "\xcf\xf0\xe8\xe2\xe5\xf2\r\nline two\r\nthree");
  EXPECT_EQ(MemoHeight(), 377);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(form->Caption(), "Сравнение алгоритмов шифрования");
  EXPECT_EQ(window->size(), QSize(800, 480));
  EXPECT_EQ(form->Left(), 210);
  EXPECT_EQ(form->Top(), 213);
  EXPECT_TRUE(form->btn1->Focused());  // the first in tab order
}

// The creation handler loads the opening text before the window shows: the text is laid out
// once, at the width the box shows at, and not first for a box that has not got its size yet.
TEST_F(ViewerWindow, OpeningTextIsLaidOutOnceAtTheShownWidth) {
  std::string text;  // narrow words, so that no layout of it needs more room than it first takes
  for (int i = 0; i < 20000; ++i) text += "i i i i ";
  folder.Write("2.txt", text);
  static std::vector<std::size_t> reserved;  // the line starts each layout step makes room for
  reserved.clear();
  SetLayoutAllocationHook([](std::size_t count) { reserved.push_back(count); });
  Open();
  SetLayoutAllocationHook(nullptr);
  ASSERT_EQ(Text(), text);
  const std::size_t layouts =
      std::count_if(reserved.begin(), reserved.end(), [](std::size_t n) { return n > 100; });
  EXPECT_EQ(layouts, 1u);  // the design text's few lines aside
  const MemoWidget* editor = form->mmo1->Editor();
  EXPECT_EQ(editor->Model().Width(), editor->WrapWidth());
  EXPECT_GT(editor->WrapWidth(), 500);
}

TEST_F(ViewerWindow, MissingOpeningTextShowsTheErrorBoxAndKeepsTheDesignText) {
  Open();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], Application->Title + ": Cannot open file \"" + folder.Path() +
                          "/2.txt\". No such file or directory.");
  EXPECT_EQ(Text(), "mmo1\r\n");
  EXPECT_EQ(MemoHeight(), 377);
}

TEST_F(ViewerWindow, EachCipherButtonShowsItsFileAtFullHeight) {
  for (const char* name : kCipherFiles) folder.Write(name, std::string("text of ") + name);
  folder.Write("444.txt", "speed");
  Open();
  TButton* buttons[] = {form->btn2, form->btn3, form->btn4, form->btn5,
                        form->btn6, form->btn7, form->btn8, form->btn9};
  for (int i = 0; i < 8; ++i) {
    Press(form->btn10);  // shorten first, so the full height is seen to come back
    Press(buttons[i]);
    EXPECT_EQ(Text(), std::string("text of ") + kCipherFiles[i]) << buttons[i]->Caption();
    EXPECT_EQ(MemoHeight(), 377) << buttons[i]->Caption();
    EXPECT_EQ(form->mmo1->BoundsRect().Left, 200);
    EXPECT_EQ(form->mmo1->Width(), 585);
  }
  EXPECT_EQ(boxes.size(), 1u);  // the missing "2.txt" alone
}

TEST_F(ViewerWindow, SpeedViewUncoversTheChartUnderAStripOfBackground) {
  folder.Write("2.txt", "opening");
  folder.Write("444.txt", "speed");
  Open();
  const QRgb covered = Pixel(400, 300);
  Press(form->btn10);
  EXPECT_EQ(Text(), "speed");
  EXPECT_EQ(MemoHeight(), 100);
  QImage shot = window->grab().toImage();
  TBitmap background = form->img1->Picture()->Draw(800, 479);
  TBitmap chart = form->img2->DrawnPicture();
  // Rows 188 to 207 show the background across the text box's width; the chart starts at 208.
  for (int y : {188, 197, 207})
    for (int x : {200, 287, 288, 500, 664, 665, 784})
      EXPECT_EQ(shot.pixel(x, y), background.Pixel(x, y)) << x << "," << y;
  for (int y : {208, 300, 464})
    for (int x : {288, 400, 664})
      EXPECT_EQ(shot.pixel(x, y), chart.Pixel(x - 288, y - 208)) << x << "," << y;
  EXPECT_EQ(shot.pixel(250, 300), background.Pixel(250, 300));  // beside the chart
  EXPECT_NE(shot.pixel(400, 300), covered);
  EXPECT_EQ(window->size(), QSize(800, 480));
}

TEST_F(ViewerWindow, MenuButtonStartsTheMenuAndClosesTheWindow) {
  folder.Write("2.txt", "opening");
  for (bool menuThere : {true, false}) {
    ProgramRun run;  // each press ends the program
    Open();
    CheckMenuButton(form, form->btn1, menuThere);
    form = nullptr;  // freed with its program
  }
}

// Full or short, a load that works or fails: the height follows only a load that works.
TEST_F(ViewerWindow, HeightTransitions) {
  folder.Write("2.txt", "opening");
  const struct {
    const char* press;  // "speed" or "cipher"
    bool fileThere;
    const char* text;
    int height;
  } steps[] = {
      {"speed", false, "opening", 377},  // from full, speed fails: full, text kept
      {"speed", true, "speed text", 100},
      {"cipher", false, "speed text", 100},  // from short, cipher fails: short, text kept
      {"speed", false, "speed text", 100},   // from short, speed fails: short
      {"cipher", true, "dfc text", 377},
      {"cipher", false, "dfc text", 377},  // from full, cipher fails: full
      {"speed", true, "speed text", 100},
      {"cipher", true, "dfc text", 377},
  };
  Open();
  for (const auto& step : steps) {
    bool speed = std::string(step.press) == "speed";
    const char* file = speed ? "444.txt" : "dfc.txt";
    unlink(file);
    if (step.fileThere) folder.Write(file, speed ? "speed text" : "dfc text");
    size_t before = boxes.size();
    Press(speed ? form->btn10 : form->btn5);
    EXPECT_EQ(Text(), step.text) << step.press << (step.fileThere ? "" : " failing");
    EXPECT_EQ(MemoHeight(), step.height) << step.press << (step.fileThere ? "" : " failing");
    EXPECT_EQ(boxes.size(), before + (step.fileThere ? 0 : 1));
  }
}

TEST_F(ViewerWindow, EqualTextKeepsTheScrollPosition) {
  std::string longText;
  for (int i = 0; i < 200; ++i) longText += "line " + std::to_string(i) + "\r\n";
  folder.Write("2.txt", longText);
  folder.Write("dfc.txt", longText);
  folder.Write("e2.txt", "short");
  Open();
  MemoWidget* editor = form->mmo1->Editor();
  editor->verticalScrollBar()->setValue(40);
  ASSERT_EQ(editor->FirstVisibleLine(), 40);
  Press(form->btn5);  // the same text: untouched
  EXPECT_EQ(editor->FirstVisibleLine(), 40);
  Press(form->btn6);  // another text: shown from its first line
  EXPECT_EQ(editor->FirstVisibleLine(), 0);
  EXPECT_EQ(Text(), "short");
}

TEST_F(ViewerWindow, TabOrderRunsThroughTheButtonsAndTheTextBox) {
  folder.Write("2.txt", "opening");
  Open();
  TWinControl* order[] = {form->btn1, form->mmo1, form->btn2, form->btn3, form->btn4,  form->btn5,
                          form->btn6, form->btn7, form->btn8, form->btn9, form->btn10, form->btn1};
  ASSERT_TRUE(form->btn1->Focused());
  for (size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(order[i]->Focused()) << "after " << order[i - 1]->Name;
  }
  for (size_t i = std::size(order) - 1; i > 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(order[i - 1]->Focused()) << "back from " << order[i]->Name;
  }
  // Typing a tab in the text box moves on and types nothing.
  form->mmo1->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(form->btn2->Focused());
  EXPECT_EQ(Text(), "opening");
  // Arrows on a button move the focus like Tab.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_TRUE(form->btn3->Focused());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_TRUE(form->btn2->Focused());
}

TEST_F(ViewerWindow, EnterOrSpacePressTheFocusedButton) {
  folder.Write("2.txt", "opening");
  folder.Write("crypton.txt", "crypton");
  folder.Write("deal.txt", "deal");
  Open();
  form->btn3->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Text(), "crypton");
  form->btn4->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Text(), "deal");
  form->btn3->SetFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(Text(), "deal");  // Shift+Enter presses nothing
}

TEST_F(ViewerWindow, HeadingsMeasureTheirCaptions) {
  folder.Write("2.txt", "opening");
  Open();
  // Liberation Serif stands in for Times New Roman: same widths within a few pixels; its line
  // is 30 high where the layouts were measured at 31.
  EXPECT_NEAR(form->lbl1->Width(), 375, 10);
  EXPECT_NEAR(form->lbl2->Width(), 141, 4);
  EXPECT_EQ(form->lbl1->Height(), 30);
  EXPECT_EQ(form->lbl1->BoundsRect().Left, 304);
  EXPECT_EQ(form->lbl1->BoundsRect().Top, 48);
}

// In the text box, a letter repeated stands at most 2 pixels from itself, as the other letters
// do: the gap after each is its advance less the width of its ink (a third covered against the
// box's colour), measured on the box as shown.
TEST_F(ViewerWindow, RepeatedLettersStandAtMostTwoPixelsApart) {
  const std::u16string words[] = {u"мммм", u"ыыыы", u"юююю", u"шшшш", u"MMMM", u"mmmm"};
  std::string text;
  for (const auto& word : words) text += UnicodeToAnsi(word) + "\r\n";
  folder.Write("2.txt", text);
  Open();
  const QImage box = form->mmo1->Widget()->grab().toImage();
  const TextFace& face = TextFace::Of(form->mmo1->Font());
  ASSERT_EQ(face.LineHeight(), 16);
  const int paper = qGray(box.pixel(box.width() / 2, box.height() - 8));
  // Inside the borders and left of the scroll bar: the columns each inked row reaches.
  std::vector<std::pair<int, int>> rows;
  for (int y = 3; y < box.height() - 3; ++y) {
    int first = box.width(), last = -1;
    for (int x = 3; x < box.width() - 30; ++x)
      if (3 * qGray(box.pixel(x, y)) <= 2 * paper) first = std::min(first, x), last = x;
    rows.push_back({first, last});
  }
  // The lines are the runs of inked rows.
  std::vector<std::pair<int, int>> lines;
  for (size_t y = 0; y < rows.size(); ++y) {
    if (rows[y].second < 0) continue;
    if (y == 0 || rows[y - 1].second < 0) lines.push_back(rows[y]);
    lines.back() = {std::min(lines.back().first, rows[y].first),
                    std::max(lines.back().second, rows[y].second)};
  }
  ASSERT_EQ(lines.size(), std::size(words));
  for (size_t i = 0; i < lines.size(); ++i) {
    const int advance = face.CharWidth(words[i][0]);
    const int ink = lines[i].second - lines[i].first + 1 - 3 * advance;
    EXPECT_LE(advance - ink, 2) << QString::fromStdU16String(words[i]).toStdString();
  }
}
