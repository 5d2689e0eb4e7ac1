#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "AnsiCodePage.h"
#include "FontFiles.h"
#include "MemoText.h"
#include "TrueTypeFont.h"

namespace {

using Starts = std::vector<std::uint32_t>;
using Move = MemoText::Move;

// The text box's font: Tahoma bold, 13 pixels.
int CharWidth(char16_t c) {
  const TrueTypeFont& font = FontMetrics("Tahoma", true);
  return font.Advance(font.GlyphIndex(c), 13);
}
constexpr int kTabStop = 48;

MemoText NewText() {
  return MemoText(CharWidth, kTabStop);
}

std::string Ansi(std::u16string_view text) {
  return UnicodeToAnsi(text);
}

int Width(const std::string& ansi) {
  int width = 0;
  for (char16_t c : AnsiToUnicode(ansi)) width += CharWidth(c);
  return width;
}

// Puts the caret `steps` caret steps from the start of the text, as the Right key does.
void PlaceCaret(MemoText& text, int steps) {
  text.MoveBy(Move::Home, false, true);
  for (int i = 0; i < steps; ++i) text.MoveBy(Move::Right, false, false);
}

TEST(MemoText, WrapsBetweenWordsInsideLongWordsAndAtLineBreaks) {
  const std::string three = Ansi(u"один два три");
  const std::string a = Ansi(u"а");
  const struct {
    std::string text;
    int wrapWidth;
    Starts starts;
  } cases[] = {
      {three, Width(three), {0}},                             // fits exactly
      {three, Width(three) - 1, {0, 9}},                      // "три" goes down
      {three, Width(Ansi(u"один два")), {0, 9}},              // the blank hangs past the edge
      {three, Width(Ansi(u"один")) + 1, {0, 5, 9}},           // one word a line
      {std::string(12, a[0]), 5 * Width(a) + 1, {0, 5, 10}},  // a word broken inside
      {"ab " + std::string(12, a[0]), 5 * Width(a), {0, 3, 8, 13}},  // the long word starts a line
      {"ab    cd", Width("ab "), {0, 6}},                            // all the blanks hang
      {"x\r\n\r\ny\r\n", 100, {0, 3, 5, 8}},  // empty lines, a last empty one
      {"", 100, {0}},
      {Ansi(u"один\r\nдва три"), Width(Ansi(u"один")), {0, 6, 10}},  // each paragraph wraps alone
      {"ab\tcd", Width("ab") + 1, {0, 3}},  // a tab is a blank: it hangs, the word goes down
  };
  for (const auto& c : cases) {
    MemoText text = NewText();
    text.SetText(c.text, c.wrapWidth);
    EXPECT_EQ(text.LineStarts(), c.starts) << c.text << " at " << c.wrapWidth;
    EXPECT_EQ(text.LineCount(), static_cast<int>(c.starts.size())) << c.text;
  }
}

TEST(MemoText, WidthChangeLaysOutAgainAndKeepsTextAndCaret) {
  const std::string words = Ansi(u"один два три");
  MemoText text = NewText();
  text.SetText(words, Width(words));
  PlaceCaret(text, 6);
  EXPECT_FALSE(text.Wrap(Width(words)));  // the same width: nothing to do
  EXPECT_TRUE(text.Wrap(Width(words) - 1));
  EXPECT_EQ(text.LineStarts(), Starts({0, 9}));
  EXPECT_EQ(text.Text(), words);
  EXPECT_EQ(text.Caret(), 6u);
}

TEST(MemoText, EditingKeys) {
  enum Key { kType, kReturn, kBackspace, kDelete };
  const struct {
    std::string text;
    int caretSteps;
    Key key;
    std::u16string typed;
    std::string expected;
    std::size_t caret;
  } cases[] = {
      {"abc", 1, kType, u"Ж", Ansi(u"aЖbc"), 2},
      {"abc", 3, kType, u"€№", Ansi(u"abc€№"), 5},
      {"abc", 1, kType, u"✓", "abc", 1},  // not in the code page: not typed
      {"abc", 3, kReturn, u"", "abc\r\n", 5},
      {"abc", 1, kReturn, u"", "a\r\nbc", 3},
      {"ab\r\ncd", 3, kBackspace, u"", "abcd", 2},  // the third step passes CR LF
      {"ab\r\ncd", 2, kDelete, u"", "abcd", 2},
      {"ab\r\n\r\ncd", 4, kBackspace, u"", "ab\r\ncd", 4},
      {"abc", 0, kBackspace, u"", "abc", 0},
      {"abc", 3, kDelete, u"", "abc", 3},
      {"abc", 2, kBackspace, u"", "ac", 1},
  };
  for (const auto& c : cases) {
    MemoText text = NewText();
    text.SetText(c.text, 500);
    PlaceCaret(text, c.caretSteps);
    if (c.key == kType)
      text.Type(c.typed);
    else if (c.key == kReturn)
      text.ReplaceSelection("\r\n");
    else if (c.key == kBackspace)
      text.DeleteBackward();
    else
      text.DeleteForward();
    EXPECT_EQ(text.Text(), c.expected) << c.text << " " << c.caretSteps << " " << c.key;
    EXPECT_EQ(text.Caret(), c.caret) << c.text << " " << c.caretSteps;
  }
}

TEST(MemoText, TypingReplacesTheSelection) {
  MemoText text = NewText();
  text.SetText("abcd", 500);
  PlaceCaret(text, 1);
  text.MoveBy(Move::Right, true, false);
  text.MoveBy(Move::Right, true, false);
  bool printable = false;
  EXPECT_EQ(text.Type(u"X", &printable), MemoText::Edit::Done);
  EXPECT_TRUE(printable);
  EXPECT_EQ(text.Text(), "aXd");
  EXPECT_EQ(text.Caret(), 2u);
  EXPECT_EQ(text.Type(u"\x1b", &printable), MemoText::Edit::Nothing);  // Escape types nothing
  EXPECT_FALSE(printable);
}

TEST(MemoText, ClipboardTextHasLinefeedsAndPastedTextCrLf) {
  MemoText text = NewText();
  const std::string words = Ansi(u"Привет, мир\r\nвторая строка");
  text.SetText(words, 500);
  PlaceCaret(text, 8);  // before "мир"
  for (int i = 0; i < 11; ++i) text.MoveBy(Move::Right, true, false);
  EXPECT_EQ(text.SelectedUnicode(), u"мир\nвторая ");
  text.SelectAll();
  EXPECT_EQ(text.Paste(u"ё\nЁ\r✓\r\nz\0tail"), MemoText::Edit::Done);
  EXPECT_EQ(text.Text(), Ansi(u"ё\r\nЁ\r\n?\r\nz"));
}

// A word too long for a line is cut; once an edit shortens it, it may fit whole after the blank
// two lines up, and that line must take it back.
TEST(MemoText, ShortenedCutWordMovesUpTwoLines) {
  const int wrap = 200;
  const std::string head = "i ";
  const int narrow = Width("!"), wide = Width("W");
  ASSERT_GT(wide, Width(head)) << "the font's widths do not allow this case";
  const int count = (wrap - Width(head)) / narrow;  // "i " and the word just fit on one line
  const std::string word(static_cast<size_t>(count), '!');
  ASSERT_GT(Width(word) + wide, wrap);  // with the wide letter the word is cut
  MemoText text = NewText();
  text.SetText(head + word + "W b", wrap);
  ASSERT_GE(text.LineStarts().size(), 3u);
  PlaceCaret(text, static_cast<int>(head.size() + word.size() + 1));
  text.DeleteBackward();  // the wide letter goes
  ASSERT_EQ(text.Text(), head + word + " b");
  // "i " and the word on the first line again, the blank hanging; "b" on the next.
  const auto b = static_cast<std::uint32_t>(head.size() + word.size() + 1);
  EXPECT_EQ(text.LineStarts(), (std::vector<std::uint32_t>{0, b}));
}

// When the layout's storage cannot be had, no change happens halfway: a new text, a new width
// or an edit raises and leaves text, lines and caret as they were.
TEST(MemoText, FailedLayoutChangesNothing) {
  std::string words;
  for (int i = 0; i < 50; ++i) words += Ansi(u"слово и ещё слово\r\n");
  const struct {
    const char* change;
    void (*apply)(MemoText&);
  } cases[] = {
      {"new text", [](MemoText& t) { t.SetText(std::string(5000, 'x'), 300); }},
      {"new width", [](MemoText& t) { t.Wrap(40); }},
      {"line break", [](MemoText& t) { t.ReplaceSelection("\r\n"); }},
      {"paste", [](MemoText& t) { t.Paste(u"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk"); }},
  };
  for (const auto& c : cases) {
    MemoText text = NewText();
    text.SetText(words, 300);
    PlaceCaret(text, 30);
    text.MoveBy(Move::Right, true, false);
    const std::string before = text.Text();
    const Starts starts = text.LineStarts();
    const std::size_t caret = text.Caret(), anchor = text.SelectionStart();
    SetLayoutAllocationHook([](std::size_t) { throw std::bad_alloc(); });
    EXPECT_THROW(c.apply(text), std::bad_alloc) << c.change;
    SetLayoutAllocationHook(nullptr);
    EXPECT_TRUE(text.Text() == before) << c.change;
    EXPECT_EQ(text.LineStarts(), starts) << c.change;
    EXPECT_EQ(text.Width(), 300) << c.change;
    EXPECT_EQ(text.Caret(), caret) << c.change;
    EXPECT_EQ(text.SelectionStart(), anchor) << c.change;
    c.apply(text);  // with memory again the same change goes through
    EXPECT_NE(text.LineStarts(), starts) << c.change;
  }
}

// Random edits, each followed by a comparison with a fresh layout of the edited text, in
// episodes that start from random texts at random widths. The suite runs 100 000 edits, seeded
// so that every run makes the same ones; the environment variable MEMO_RANDOM_EDITS=<count>
// runs another number of them (the sanitizer run in CI runs more).
TEST(MemoText, RandomEditsLayOutTheLinesAsAFreshLayoutWould) {
  long edits = 100000;
  if (const char* count = std::getenv("MEMO_RANDOM_EDITS")) edits = std::atol(count);
  std::mt19937 random(7);
  auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const std::string pieces[] = {Ansi(u"слово "),
                                Ansi(u"и "),
                                Ansi(u"ещё "),
                                "\r\n",
                                "\t",
                                "   ",
                                "W",
                                "!",
                                "i ",
                                "x",
                                Ansi(u"длинноесловобезпробелов")};
  const int widths[] = {1, 9, 30, 75, 120, 200, 583};
  const std::u16string pasted[] = {u"a\nb c", u"\r\r\n", u"  ", u"длинноеслово", u"\t"};
  MemoText text = NewText();
  MemoText fresh = NewText();
  std::string done;  // the last edits, for the failure message
  for (long step = 0; step < edits; ++step) {
    if (step % 400 == 0) {
      std::string start;
      for (std::size_t n = below(60); n > 0; --n) start += pieces[below(std::size(pieces))];
      text.SetText(start, widths[below(std::size(widths))]);
      done.clear();
    }
    const bool extend = below(4) == 0, word = below(4) == 0;
    std::string name;
    switch (below(14)) {
      case 0:
      case 1:
        text.Type(below(2) ? u"ж" : u" ");
        name = "type";
        break;
      case 2:
        text.ReplaceSelection("\r\n");
        name = "Enter";
        break;
      case 3:
        text.DeleteBackward();
        name = "Backspace";
        break;
      case 4:
        text.DeleteForward();
        name = "Delete";
        break;
      case 5:
        text.Paste(pasted[below(std::size(pasted))]);
        name = "paste";
        break;
      case 6: {
        // A click on a line, as the mouse finds a place; sometimes a double click.
        const std::size_t line = below(static_cast<std::size_t>(text.LineCount()));
        bool atLineEnd = false;
        const std::size_t pos = text.PositionAtX(line, static_cast<int>(below(700)), &atLineEnd);
        if (below(2))
          text.SelectWordAt(pos);
        else
          text.MoveCaret(pos, extend, atLineEnd);
        name = "click";
        break;
      }
      case 7:
        if (below(8) == 0) {
          text.Wrap(widths[below(std::size(widths))]);
          name = "new width";
        } else {
          text.SelectAll();
          name = "select all";
        }
        break;
      default: {
        const Move move = static_cast<Move>(below(6));
        text.MoveBy(move, extend, word);
        name = "move " + std::to_string(static_cast<int>(move));
        break;
      }
    }
    done = (done.size() > 200 ? done.substr(done.size() - 200) : done) + name + "; ";
    fresh.SetText(text.Text(), text.Width());
    ASSERT_EQ(text.LineStarts(), fresh.LineStarts())
        << "after edit " << step << " at width " << text.Width() << ": " << done;
    const std::string& bytes = text.Text();
    for (std::size_t pos : {text.Caret(), text.SelectionStart(), text.SelectionEnd()}) {
      ASSERT_LE(pos, bytes.size()) << "after edit " << step << ": " << done;
      ASSERT_FALSE(pos > 0 && pos < bytes.size() && bytes[pos - 1] == '\r' && bytes[pos] == '\n')
          << "a position between CR and LF after edit " << step << ": " << done;
    }
    ASSERT_LT(text.CaretLine(), text.LineStarts().size());
  }
}

}  // namespace
