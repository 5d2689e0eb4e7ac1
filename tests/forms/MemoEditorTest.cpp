#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <new>
#include <random>
#include <vector>

#include "AnsiCodePage.h"
#include "MemoEditor.h"
#include "MessageBox.h"
#include "TextFace.h"

namespace {

const TFont kFont{"Tahoma", -13, true};
constexpr QRgb kBackground = 0xFFE0F0FF;
constexpr QRgb kText = 0xFF000080;

// Text of the code page, written in the source as UTF-8.
std::string Ansi(const char* utf8) {
  return UnicodeToAnsi(QString::fromUtf8(utf8).toStdU16String());
}

// The text box in a window with a button after it in the focus chain, as on a form.
class MemoEditorTest : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(640, 420);
    editor = new MemoEditor(&window, Face());
    editor->setGeometry(8, 8, 585, 377);
    editor->SetColors(kBackground, kText);
    button = new QPushButton("OK", &window);
    button->setGeometry(8, 390, 80, 24);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  static const TextFace& Face() { return TextFace::Of(kFont); }
  static int Width(const std::string& ansi) { return Face().TextWidth(AnsiToUnicode(ansi)); }

  // Makes the lines wrap at `width` pixels.
  void SetWrapWidth(int width) {
    editor->resize(editor->width() - editor->WrapWidth() + width, editor->height());
    ASSERT_EQ(editor->WrapWidth(), width);
  }

  // Puts the caret `steps` caret steps from the start of the text.
  void PlaceCaret(int steps) {
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < steps; ++i) QTest::keyClick(editor, Qt::Key_Right);
  }

  // Types `utf8` key by key, as a keyboard with any layout would.
  void Type(const char* utf8) {
    for (QChar c : QString::fromUtf8(utf8))
      QTest::sendKeyEvent(QTest::Click, editor, Qt::Key(c.toUpper().unicode()), QString(c),
                          Qt::NoModifier);
  }

  int VisibleLines() const { return editor->viewport()->height() / Face().LineHeight(); }

  QWidget window;
  MemoEditor* editor = nullptr;
  QPushButton* button = nullptr;
};

using Starts = std::vector<std::uint32_t>;

TEST_F(MemoEditorTest, WrapsBetweenWordsInsideLongWordsAndAtLineBreaks) {
  const std::string three = Ansi("один два три");
  const std::string a = Ansi("а");
  const struct {
    std::string text;
    int wrapWidth;
    Starts starts;
  } cases[] = {
      {three, Width(three), {0}},                             // fits exactly
      {three, Width(three) - 1, {0, 9}},                      // "три" goes down
      {three, Width(Ansi("один два")), {0, 9}},               // the blank hangs past the edge
      {three, Width(Ansi("один")) + 1, {0, 5, 9}},            // one word a line
      {std::string(12, a[0]), 5 * Width(a) + 1, {0, 5, 10}},  // a word broken inside
      {"ab " + std::string(12, a[0]), 5 * Width(a), {0, 3, 8, 13}},  // the long word starts a line
      {"ab    cd", Width("ab "), {0, 6}},                            // all the blanks hang
      {"x\r\n\r\ny\r\n", 100, {0, 3, 5, 8}},  // empty lines, a last empty one
      {"", 100, {0}},
      {Ansi("один\r\nдва три"), Width(Ansi("один")), {0, 6, 10}},  // each paragraph wraps alone
  };
  for (const auto& c : cases) {
    SetWrapWidth(c.wrapWidth);
    editor->SetText(c.text);
    EXPECT_EQ(editor->LineStarts(), c.starts) << c.text << " at " << c.wrapWidth;
    EXPECT_EQ(editor->LineCount(), static_cast<int>(c.starts.size())) << c.text;
  }
}

TEST_F(MemoEditorTest, WidthChangeLaysOutAgainAndHeightChangeKeepsTextAndCaret) {
  const std::string text = Ansi("один два три");
  SetWrapWidth(Width(text));
  editor->SetText(text);
  PlaceCaret(6);
  SetWrapWidth(Width(text) - 1);
  EXPECT_EQ(editor->LineStarts(), Starts({0, 9}));

  editor->resize(editor->width(), 100);
  EXPECT_EQ(editor->Text(), text);
  EXPECT_EQ(editor->CaretPosition(), 6u);
  EXPECT_EQ(editor->LineStarts(), Starts({0, 9}));
}

// A form makes its text box and gives it its text before the box has its size or is shown.
TEST_F(MemoEditorTest, TextGivenBeforeShowingIsLaidOutForTheShownWidth) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += Ansi("слово и ещё слово ");
  editor->SetText(text);
  QWidget form;
  auto* early = new MemoEditor(&form, Face());
  early->SetText(text);
  early->setGeometry(editor->geometry());
  form.resize(window.size());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(early->WrapWidth(), editor->WrapWidth());
  EXPECT_EQ(early->LineStarts(), editor->LineStarts());
  EXPECT_GT(early->LineCount(), 3);
}

TEST_F(MemoEditorTest, SetTextShowsTheFirstLineWithTheCaretAtTheStart) {
  std::string longText;
  for (int i = 0; i < 200; ++i) longText += Ansi("строка текста\r\n");
  editor->SetText(longText);
  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_GT(editor->FirstVisibleLine(), 0);
  ASSERT_NE(editor->SelectionStart(), editor->SelectionEnd());

  const std::string next = Ansi("новый\r\nтекст");
  editor->SetText(next);
  EXPECT_EQ(editor->Text(), next);
  EXPECT_EQ(editor->FirstVisibleLine(), 0);
  EXPECT_EQ(editor->verticalScrollBar()->value(), 0);
  EXPECT_EQ(editor->CaretPosition(), 0u);
  EXPECT_EQ(editor->SelectionStart(), 0u);
  EXPECT_EQ(editor->SelectionEnd(), 0u);
}

TEST_F(MemoEditorTest, EditingKeys) {
  const struct {
    std::string text;
    int caretSteps;
    Qt::Key key;  // Qt::Key_unknown: type `typed` instead
    const char* typed;
    std::string expected;
    std::size_t caret;
  } cases[] = {
      {"abc", 1, Qt::Key_unknown, "Ж", Ansi("aЖbc"), 2},
      {"abc", 3, Qt::Key_unknown, "€№", Ansi("abc€№"), 5},
      {"abc", 1, Qt::Key_unknown, "✓", "abc", 1},  // not in the code page: not typed
      {"abc", 3, Qt::Key_Return, "", "abc\r\n", 5},
      {"abc", 1, Qt::Key_Enter, "", "a\r\nbc", 3},
      {"ab\r\ncd", 3, Qt::Key_Backspace, "", "abcd", 2},  // the third step passes CR LF
      {"ab\r\ncd", 2, Qt::Key_Delete, "", "abcd", 2},
      {"ab\r\n\r\ncd", 4, Qt::Key_Backspace, "", "ab\r\ncd", 4},
      {"abc", 0, Qt::Key_Backspace, "", "abc", 0},
      {"abc", 3, Qt::Key_Delete, "", "abc", 3},
      {"abc", 2, Qt::Key_Backspace, "", "ac", 1},
  };
  for (const auto& c : cases) {
    editor->SetText(c.text);
    PlaceCaret(c.caretSteps);
    if (c.key == Qt::Key_unknown)
      Type(c.typed);
    else
      QTest::keyClick(editor, c.key);
    EXPECT_EQ(editor->Text(), c.expected) << c.text << " " << c.caretSteps << " " << c.typed;
    EXPECT_EQ(editor->CaretPosition(), c.caret) << c.text << " " << c.caretSteps;
  }
}

TEST_F(MemoEditorTest, TypingReplacesTheSelection) {
  editor->SetText("abcd");
  PlaceCaret(1);
  QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  Type("X");
  EXPECT_EQ(editor->Text(), "aXd");
  EXPECT_EQ(editor->CaretPosition(), 2u);
}

TEST_F(MemoEditorTest, TabMovesTheFocusAndTypesNothing) {
  editor->SetText("abc");
  editor->setFocus();
  ASSERT_TRUE(editor->hasFocus());
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_TRUE(button->hasFocus());
  EXPECT_EQ(editor->Text(), "abc");
  QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->Text(), "abc");
}

TEST_F(MemoEditorTest, CopyAndPasteCyrillicThroughTheClipboard) {
  const std::string text = Ansi("Привет, мир\r\nвторая строка");
  editor->SetText(text);
  editor->setFocus();
  PlaceCaret(8);  // before "мир"
  for (int i = 0; i < 11; ++i) QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  const std::string selected = text.substr(8, 12);  // "мир\r\nвторая "
  ASSERT_EQ(editor->SelectionStart(), 8u);
  ASSERT_EQ(editor->SelectionEnd(), 20u);
  QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("мир\nвторая "));

  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->Text(), text + selected);
  EXPECT_EQ(editor->CaretPosition(), editor->Text().size());

  // Cut takes the text out; every kind of line break comes back as CR LF, a character the code
  // page lacks as '?'.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(editor->Text(), "");
  QApplication::clipboard()->setText(QString::fromUtf8("ё\nЁ\r✓\r\nz"));
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->Text(), Ansi("ё\r\nЁ\r\n?\r\nz"));
}

TEST_F(MemoEditorTest, EditsLayOutTheLinesAsAFreshLayoutWould) {
  SetWrapWidth(120);
  MemoEditor fresh(&window, Face());
  fresh.setGeometry(editor->geometry());
  fresh.show();
  ASSERT_EQ(fresh.WrapWidth(), editor->WrapWidth());

  std::string text;
  for (int i = 0; i < 40; ++i) text += Ansi(i % 7 == 3 ? "\r\n" : "слово и ещё ");
  editor->SetText(text);
  editor->setFocus();
  std::mt19937 random(7);
  const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
                          Qt::Key_Space,     Qt::Key_Left,   Qt::Key_Right,
                          Qt::Key_Down,      Qt::Key_Up,     Qt::Key_End};
  for (int i = 0; i < 300; ++i) {
    const Qt::Key key = keys[random() % std::size(keys)];
    if (random() % 3 == 0)
      Type("ж");
    else
      QTest::keyClick(editor, key);
    fresh.SetText(editor->Text());
    ASSERT_EQ(editor->LineStarts(), fresh.LineStarts()) << "after step " << i;
  }
}

// A word too long for a line is cut; once an edit shortens it, it may fit whole after the blank
// two lines up, and that line must take it back.
TEST_F(MemoEditorTest, ShortenedCutWordMovesUpTwoLines) {
  const int wrap = 200;
  SetWrapWidth(wrap);
  const std::string head = "i ";
  const int narrow = Width("!"), wide = Width("W");
  ASSERT_GT(wide, Width(head)) << "the font's widths do not allow this case";
  const int count = (wrap - Width(head)) / narrow;  // "i " and the word just fit on one line
  const std::string word(static_cast<size_t>(count), '!');
  ASSERT_GT(Width(word) + wide, wrap);  // with the wide letter the word is cut
  editor->SetText(head + word + "W b");
  ASSERT_GE(editor->LineStarts().size(), 3u);
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
  for (size_t i = 0; i < head.size() + word.size() + 1; ++i) QTest::keyClick(editor, Qt::Key_Right);
  QTest::keyClick(editor, Qt::Key_Backspace);  // the wide letter goes
  ASSERT_EQ(editor->Text(), head + word + " b");
  // "i " and the word on the first line again, the blank hanging; "b" on the next.
  const auto b = static_cast<std::uint32_t>(head.size() + word.size() + 1);
  EXPECT_EQ(editor->LineStarts(), (std::vector<std::uint32_t>{0, b}));
}

TEST_F(MemoEditorTest, MouseClickDragDoubleClickAndShiftClick) {
  const std::string text = Ansi("один два\r\nтри");
  editor->SetText(text);
  QWidget* view = editor->viewport();
  const int line = Face().LineHeight();
  const int two = Width(Ansi("од"));  // the boundary after two letters
  auto at = [&](int x, int row) { return QPoint(1 + x, row * line + line / 2); };

  QTest::mouseClick(view, Qt::LeftButton, {}, at(two - 1, 0));
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->CaretPosition(), 2u);
  QTest::mouseClick(view, Qt::LeftButton, {}, at(1000, 0));  // past the end of the line
  EXPECT_EQ(editor->CaretPosition(), 8u);
  QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, at(1, 1));
  EXPECT_EQ(editor->SelectionStart(), 8u);
  EXPECT_EQ(editor->SelectionEnd(), 10u);

  QTest::mousePress(view, Qt::LeftButton, {}, at(two, 0));
  QTest::mouseMove(view, at(1000, 1));
  QTest::mouseRelease(view, Qt::LeftButton, {}, at(1000, 1));
  EXPECT_EQ(editor->SelectionStart(), 2u);
  EXPECT_EQ(editor->SelectionEnd(), text.size());

  QTest::mouseDClick(view, Qt::LeftButton, {}, at(Width(Ansi("один д")), 0));
  EXPECT_EQ(editor->SelectionStart(), 5u);
  EXPECT_EQ(editor->SelectionEnd(), 8u);
}

TEST_F(MemoEditorTest, ScrollBarAlwaysThereWheelAndCaretKeepTheView) {
  editor->SetText("one line");
  EXPECT_TRUE(editor->verticalScrollBar()->isVisible());
  EXPECT_FALSE(editor->horizontalScrollBar()->isVisible());
  EXPECT_EQ(editor->frameWidth(), 2);

  std::string text;
  for (int i = 0; i < 100; ++i) text += "line\r\n";
  editor->SetText(text);
  const int lastFirst = editor->LineCount() - VisibleLines();
  ASSERT_GT(lastFirst, 3);
  QWheelEvent wheel(QPointF(10, 10), editor->mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120),
                    Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(editor->viewport(), &wheel);
  EXPECT_EQ(editor->FirstVisibleLine(), 3);

  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(editor->FirstVisibleLine(), lastFirst);
  QTest::keyClick(editor, Qt::Key_PageUp);
  EXPECT_EQ(editor->FirstVisibleLine(), lastFirst - VisibleLines());
  QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(editor->FirstVisibleLine(), 0);
}

int PixelsOf(const QImage& image, QRect box, QRgb color) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) count += image.pixel(x, y) == color;
  return count;
}

// Pixels nearer to the text colour than to the background, in `box` of `image`.
int TextPixels(const QImage& image, QRect box) {
  auto distance = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
  };
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (distance(image.pixel(x, y), kText) < distance(image.pixel(x, y), kBackground)) ++count;
  return count;
}

TEST_F(MemoEditorTest, PaintsTheTextOnItsLineAndTheSelectionOnlyWhileFocused) {
  const std::string text = Ansi("Текст") + "\r\n";
  editor->SetText(text);
  button->setFocus();  // no caret
  const int line = Face().LineHeight();
  QImage image = editor->viewport()->grab().toImage();
  const QRect firstLine(0, 0, Width(Ansi("Текст")) + 2, line);
  EXPECT_GT(TextPixels(image, firstLine), 20);
  EXPECT_EQ(TextPixels(image, QRect(firstLine.right() + 1, 0, 50, line)), 0);
  EXPECT_EQ(TextPixels(image, QRect(0, line, image.width(), image.height() - line)), 0);
  EXPECT_EQ(image.pixel(firstLine.right() + 5, line / 2), kBackground);

  const QRgb highlight = editor->palette().color(QPalette::Active, QPalette::Highlight).rgb();
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  image = editor->viewport()->grab().toImage();
  EXPECT_GT(PixelsOf(image, firstLine, highlight), firstLine.width() * line / 2);
  button->setFocus();
  image = editor->viewport()->grab().toImage();
  EXPECT_EQ(PixelsOf(image, firstLine, highlight), 0);
  EXPECT_GT(TextPixels(image, firstLine), 20);
  EXPECT_EQ(TextPixels(image, QRect(0, line, image.width(), image.height() - line)), 0);
}

// Everything the user can see of the box, and what the next edit starts from.
struct Shown {
  std::string text;
  Starts starts;
  std::size_t caret, selectionStart, selectionEnd;
  int firstLine;
  QImage pixels;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(MemoEditor* editor) {
  return {editor->Text(),
          editor->LineStarts(),
          editor->CaretPosition(),
          editor->SelectionStart(),
          editor->SelectionEnd(),
          editor->FirstVisibleLine(),
          editor->viewport()->grab().toImage()};
}

// When the layout's storage cannot be had, a new text, an edit or a new width changes nothing:
// not the text, the lines, the caret, the selection, the view or a pixel; a key or a resize shows
// "Out of memory." in the error box, and the box goes on working once memory is there again.
TEST_F(MemoEditorTest, FailedLayoutLeavesTheBoxAsItWas) {
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);  // the caret stays on, so two pictures can be compared
  std::vector<std::string> boxes;
  SetMessageBoxHook([&](HWND, const std::string& text, const std::string&, UINT) {
    boxes.push_back(text);
    return IDOK;
  });
  std::string text;
  for (int i = 0; i < 200; ++i) text += Ansi("строка текста, которая переносится по словам\r\n");
  editor->SetText(text);
  editor->setFocus();
  for (int i = 0; i < 40; ++i) QTest::keyClick(editor, Qt::Key_Down);
  QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  ASSERT_GT(editor->FirstVisibleLine(), 0);
  const Shown before = ShownBy(editor);

  SetLayoutAllocationHook([](std::size_t) { throw std::bad_alloc(); });
  EXPECT_THROW(editor->SetText(std::string(100000, 'x')), std::bad_alloc);
  EXPECT_TRUE(ShownBy(editor) == before) << "after a new text";
  QTest::keyClick(editor, Qt::Key_Return);  // a new line needs a new line start
  EXPECT_TRUE(ShownBy(editor) == before) << "after Enter";
  editor->resize(editor->width() - 40, editor->height());
  EXPECT_TRUE(editor->Text() == before.text) << "after a narrower width";
  EXPECT_EQ(editor->LineStarts(), before.starts) << "after a narrower width";
  EXPECT_EQ(boxes, (std::vector<std::string>{"Out of memory.", "Out of memory."}));

  SetLayoutAllocationHook(nullptr);
  editor->resize(editor->width() + 40, editor->height());
  EXPECT_TRUE(ShownBy(editor) == before) << "back at the old width";
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(editor->Text().size(), text.size());  // the selection became the line break
  EXPECT_EQ(editor->LineCount(), static_cast<int>(before.starts.size()) + 1);
  SetMessageBoxHook(nullptr);
  QApplication::setCursorFlashTime(flashTime);
}

}  // namespace
