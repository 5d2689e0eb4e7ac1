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
#include <vector>

#include "AnsiCodePage.h"
#include "MessageBox.h"
#include "TextFace.h"
#include "toolkit/MemoWidget.h"

namespace {

const TFont kFont{"Tahoma", -13, true};
constexpr QRgb kBackground = 0xFFE0F0FF;
constexpr QRgb kText = 0xFF000080;

// Text of the code page, written in the source as UTF-8.
std::string Ansi(const char* utf8) {
  return UnicodeToAnsi(QString::fromUtf8(utf8).toStdU16String());
}

// The text box in a window with a button after it in the focus chain, as on a form.
class MemoWidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(640, 420);
    editor = new MemoWidget(&window, Face());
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
  MemoWidget* editor = nullptr;
  QPushButton* button = nullptr;
};

using Starts = std::vector<std::uint32_t>;

TEST_F(MemoWidgetTest, WidthChangeLaysOutAgainAndHeightChangeKeepsTextAndCaret) {
  const std::string text = Ansi("один два три");
  SetWrapWidth(Width(text));
  editor->SetText(text);
  PlaceCaret(6);
  SetWrapWidth(Width(text) - 1);
  EXPECT_EQ(editor->Model().LineStarts(), Starts({0, 9}));

  editor->resize(editor->width(), 100);
  EXPECT_EQ(editor->Text(), text);
  EXPECT_EQ(editor->Model().Caret(), 6u);
  EXPECT_EQ(editor->Model().LineStarts(), Starts({0, 9}));
}

// A form makes its text box and gives it its text before the box has its size or is shown.
TEST_F(MemoWidgetTest, TextGivenBeforeShowingIsLaidOutForTheShownWidth) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += Ansi("слово и ещё слово ");
  editor->SetText(text);
  QWidget form;
  auto* early = new MemoWidget(&form, Face());
  early->SetText(text);
  early->setGeometry(editor->geometry());
  form.resize(window.size());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(early->WrapWidth(), editor->WrapWidth());
  EXPECT_EQ(early->Model().LineStarts(), editor->Model().LineStarts());
  EXPECT_GT(early->Model().LineCount(), 3);
}

TEST_F(MemoWidgetTest, SetTextShowsTheFirstLineWithTheCaretAtTheStart) {
  std::string longText;
  for (int i = 0; i < 200; ++i) longText += Ansi("строка текста\r\n");
  editor->SetText(longText);
  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_GT(editor->FirstVisibleLine(), 0);
  ASSERT_NE(editor->Model().SelectionStart(), editor->Model().SelectionEnd());

  const std::string next = Ansi("новый\r\nтекст");
  editor->SetText(next);
  EXPECT_EQ(editor->Text(), next);
  EXPECT_EQ(editor->FirstVisibleLine(), 0);
  EXPECT_EQ(editor->verticalScrollBar()->value(), 0);
  EXPECT_EQ(editor->Model().Caret(), 0u);
  EXPECT_EQ(editor->Model().SelectionStart(), 0u);
  EXPECT_EQ(editor->Model().SelectionEnd(), 0u);
}

// The widget hands each editing and caret key to the text; the text's own tests hold what each
// does. Keys that are not the box's own go on to the window.
TEST_F(MemoWidgetTest, KeysReachTheText) {
  editor->SetText("abc");
  editor->setFocus();
  const struct {
    Qt::Key key;  // Qt::Key_unknown: type `typed` instead
    Qt::KeyboardModifiers modifiers;
    const char* typed;
    std::string text;
    std::size_t caret;
  } steps[] = {
      {Qt::Key_End, Qt::ControlModifier, "", "abc", 3},
      {Qt::Key_unknown, {}, "Ж", Ansi("abcЖ"), 4},
      {Qt::Key_Return, {}, "", Ansi("abcЖ\r\n"), 6},
      {Qt::Key_Enter, {}, "", Ansi("abcЖ\r\n\r\n"), 8},
      {Qt::Key_Backspace, {}, "", Ansi("abcЖ\r\n"), 6},
      {Qt::Key_Up, {}, "", Ansi("abcЖ\r\n"), 0},
      {Qt::Key_Delete, {}, "", Ansi("bcЖ\r\n"), 0},
      {Qt::Key_Right, Qt::ShiftModifier, "", Ansi("bcЖ\r\n"), 1},
      {Qt::Key_unknown, {}, "x", Ansi("xcЖ\r\n"), 1},
      {Qt::Key_Left, Qt::ControlModifier, "", Ansi("xcЖ\r\n"), 0},
      {Qt::Key_End, {}, "", Ansi("xcЖ\r\n"), 3},
      {Qt::Key_Down, {}, "", Ansi("xcЖ\r\n"), 5},
      {Qt::Key_Home, Qt::ShiftModifier, "", Ansi("xcЖ\r\n"), 5},
      {Qt::Key_Escape, {}, "", Ansi("xcЖ\r\n"), 5},
  };
  for (const auto& step : steps) {
    if (step.key == Qt::Key_unknown)
      Type(step.typed);
    else
      QTest::keyClick(editor, step.key, step.modifiers);
    EXPECT_EQ(editor->Text(), step.text) << "key " << step.key << " " << step.typed;
    EXPECT_EQ(editor->Model().Caret(), step.caret) << "key " << step.key << " " << step.typed;
  }
}

TEST_F(MemoWidgetTest, TabMovesTheFocusAndTypesNothing) {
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

TEST_F(MemoWidgetTest, CopyAndPasteCyrillicThroughTheClipboard) {
  const std::string text = Ansi("Привет, мир\r\nвторая строка");
  editor->SetText(text);
  editor->setFocus();
  PlaceCaret(8);  // before "мир"
  for (int i = 0; i < 11; ++i) QTest::keyClick(editor, Qt::Key_Right, Qt::ShiftModifier);
  const std::string selected = text.substr(8, 12);  // "мир\r\nвторая "
  ASSERT_EQ(editor->Model().SelectionStart(), 8u);
  ASSERT_EQ(editor->Model().SelectionEnd(), 20u);
  QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("мир\nвторая "));

  QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->Text(), text + selected);
  EXPECT_EQ(editor->Model().Caret(), editor->Text().size());

  // Cut takes the text out; every kind of line break comes back as CR LF, a character the code
  // page lacks as '?'.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(editor->Text(), "");
  QApplication::clipboard()->setText(QString::fromUtf8("ё\nЁ\r✓\r\nz"));
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->Text(), Ansi("ё\r\nЁ\r\n?\r\nz"));
}

TEST_F(MemoWidgetTest, MouseClickDragDoubleClickAndShiftClick) {
  const std::string text = Ansi("один два\r\nтри");
  editor->SetText(text);
  QWidget* view = editor->viewport();
  const int line = Face().LineHeight();
  const int two = Width(Ansi("од"));  // the boundary after two letters
  auto at = [&](int x, int row) { return QPoint(1 + x, row * line + line / 2); };

  QTest::mouseClick(view, Qt::LeftButton, {}, at(two - 1, 0));
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->Model().Caret(), 2u);
  QTest::mouseClick(view, Qt::LeftButton, {}, at(1000, 0));  // past the end of the line
  EXPECT_EQ(editor->Model().Caret(), 8u);
  QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, at(1, 1));
  EXPECT_EQ(editor->Model().SelectionStart(), 8u);
  EXPECT_EQ(editor->Model().SelectionEnd(), 10u);

  QTest::mousePress(view, Qt::LeftButton, {}, at(two, 0));
  QTest::mouseMove(view, at(1000, 1));
  QTest::mouseRelease(view, Qt::LeftButton, {}, at(1000, 1));
  EXPECT_EQ(editor->Model().SelectionStart(), 2u);
  EXPECT_EQ(editor->Model().SelectionEnd(), text.size());

  QTest::mouseDClick(view, Qt::LeftButton, {}, at(Width(Ansi("один д")), 0));
  EXPECT_EQ(editor->Model().SelectionStart(), 5u);
  EXPECT_EQ(editor->Model().SelectionEnd(), 8u);
}

TEST_F(MemoWidgetTest, ScrollBarAlwaysThereWheelAndCaretKeepTheView) {
  editor->SetText("one line");
  EXPECT_TRUE(editor->verticalScrollBar()->isVisible());
  EXPECT_FALSE(editor->horizontalScrollBar()->isVisible());
  EXPECT_EQ(editor->frameWidth(), 2);

  std::string text;
  for (int i = 0; i < 100; ++i) text += "line\r\n";
  editor->SetText(text);
  const int lastFirst = editor->Model().LineCount() - VisibleLines();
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

TEST_F(MemoWidgetTest, PaintsTheTextOnItsLineAndTheSelectionOnlyWhileFocused) {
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

Shown ShownBy(MemoWidget* editor) {
  return {editor->Text(),
          editor->Model().LineStarts(),
          editor->Model().Caret(),
          editor->Model().SelectionStart(),
          editor->Model().SelectionEnd(),
          editor->FirstVisibleLine(),
          editor->viewport()->grab().toImage()};
}

// When the layout's storage cannot be had, a new text, an edit or a new width changes nothing:
// not the text, the lines, the caret, the selection, the view or a pixel; a key or a resize shows
// "Out of memory." in the error box, and the box goes on working once memory is there again.
TEST_F(MemoWidgetTest, FailedLayoutLeavesTheBoxAsItWas) {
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
  EXPECT_EQ(editor->Model().LineStarts(), before.starts) << "after a narrower width";
  EXPECT_EQ(boxes, (std::vector<std::string>{"Out of memory.", "Out of memory."}));

  SetLayoutAllocationHook(nullptr);
  editor->resize(editor->width() + 40, editor->height());
  EXPECT_TRUE(ShownBy(editor) == before) << "back at the old width";
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(editor->Text().size(), text.size());  // the selection became the line break
  EXPECT_EQ(editor->Model().LineCount(), static_cast<int>(before.starts.size()) + 1);
  SetMessageBoxHook(nullptr);
  QApplication::setCursorFlashTime(flashTime);
}

}  // namespace
