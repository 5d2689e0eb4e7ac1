#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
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

// An edit anywhere, even one that parts CR from LF, lays the lines out as a fresh layout would;
// the edits of the random test below keep to the caret's places.
TEST(MemoText, EditsAnywhereLayOutTheLinesAsAFreshLayoutWould) {
  const std::string texts[] = {"ab\r\ncd ef\r\n\r\ngh", "x" + std::string(40, ' ') + "y\r\nz\t\tw",
                               Ansi(u"один два\r\nтри")};
  const std::string inserted[] = {"", "x", " ", "\r", "\n", "\r\n", "ab cd"};
  for (const std::string& original : texts) {
    for (int width : {1, 9, 30, 120}) {
      for (std::size_t from = 0; from <= original.size(); ++from) {
        for (std::size_t removed = 0; removed <= std::min<std::size_t>(2, original.size() - from);
             ++removed) {
          for (const std::string& bytes : inserted) {
            MemoText text = NewText();
            text.SetText(original, width);
            text.Replace(from, from + removed, bytes);
            MemoText fresh = NewText();
            fresh.SetText(text.Text(), width);
            ASSERT_EQ(text.LineStarts(), fresh.LineStarts())
                << original << " at " << width << ": [" << from << ", " << from + removed
                << ") made " << bytes;
          }
        }
      }
    }
  }
}

// The caret's place and the place a click finds, walked along the line character by character
// as the box did before it stopped measuring at the far right.
int Walk(const MemoText& text, int x, char c) {
  return c == '\t' ? text.TabEnd(x) : x + text.CharWidth(c);
}

int WalkedX(const MemoText& text, std::size_t lineStart, std::size_t pos) {
  int x = 0;
  for (std::size_t i = lineStart; i < pos; ++i) x = Walk(text, x, text.Text()[i]);
  return x;
}

std::size_t WalkedPosition(const MemoText& text, std::size_t line, int x) {
  const std::size_t end = text.LineEnd(line);
  int left = 0;
  for (std::size_t i = text.LineStarts()[line]; i < end; ++i) {
    const int right = Walk(text, left, text.Text()[i]);
    if (2 * x < left + right) return i;
    left = right;
  }
  return end;
}

// Up to the far right the box finds the places a walk along the line finds; from there on all
// places count as one, and a click or a caret moving there lands at the line's end.
TEST(MemoText, CaretPlacesAgreeWithAWalkAlongTheLine) {
  const std::string farRun(MemoText::kFarRight, ' ');
  const std::string texts[] = {Ansi(u"один два три\r\nчетыре\tпять  \t шесть"),
                               "x" + std::string(40, ' ') + "y\r\n\t\tab\tcd ef",
                               "x" + farRun + "\r\ny z" + farRun + "w"};
  for (const std::string& bytes : texts) {
    for (int width : {1, 30, 120, 583}) {
      MemoText text = NewText();
      text.SetText(bytes, width);
      for (std::size_t line = 0; line < text.LineStarts().size(); ++line) {
        const std::size_t start = text.LineStarts()[line], end = text.LineEnd(line);
        const int lineWidth = WalkedX(text, start, end);
        // Every place of a short line; the ends and a sample of a long one.
        for (std::size_t pos = start; pos <= end;
             pos += end - pos < 100 || pos - start < 100 ? 1 : 997)
          ASSERT_EQ(text.XOf(start, pos), std::min(WalkedX(text, start, pos), MemoText::kFarRight))
              << "line " << line << " at " << width << ", place " << pos;
        for (int x = -3; x < std::min(lineWidth + 10, MemoText::kFarRight); x += x < 200 ? 1 : 331)
          ASSERT_EQ(text.PositionAtX(line, x), WalkedPosition(text, line, x))
              << "line " << line << " at " << width << ", x " << x;
        for (int x : {MemoText::kFarRight, MemoText::kFarRight + 1, 1 << 24})
          EXPECT_EQ(text.PositionAtX(line, x), end) << "line " << line << " at " << width;
      }
    }
  }
}

// Makes the whole pages inside [from, to) of `bytes` unreadable while it lives.
class Unreadable {
 public:
  Unreadable(const std::string& bytes, std::size_t from, std::size_t to) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto data = reinterpret_cast<std::uintptr_t>(bytes.data());
    first_ = (data + from + page - 1) / page * page;
    last_ = (data + to) / page * page;
    locked_ = first_ < last_ && mprotect(Pages(), last_ - first_, PROT_NONE) == 0;
  }
  ~Unreadable() {
    if (locked_) mprotect(Pages(), last_ - first_, PROT_READ | PROT_WRITE);
  }
  bool Locked() const { return locked_; }

 private:
  void* Pages() const { return reinterpret_cast<void*>(first_); }
  std::uintptr_t first_ = 0, last_ = 0;
  bool locked_ = false;
};

// At the end of a long run of blanks, the caret keys, the caret's place that the blink draws, a
// click, typing and Backspace read only the run's ends: the rest is made unreadable, so that a
// walk along the run ends the test.
TEST(MemoText, KeysAtTheEndOfALongBlankRunReadOnlyItsEnds) {
  constexpr std::size_t kRun = 32u << 20;
  constexpr std::size_t kEnds = 1u << 20;
  std::string bytes;
  bytes.reserve(kRun + 64);  // room for the typing, so that the text stays where it is
  bytes += 'x';
  bytes.append(kRun, ' ');
  const std::size_t end = bytes.size();
  MemoText text = NewText();
  text.SetText(std::move(bytes), 583);
  ASSERT_EQ(text.LineStarts(), Starts({0}));
  Unreadable middle(text.Text(), kEnds, end - kEnds);
  ASSERT_TRUE(middle.Locked());

  text.MoveBy(Move::End, false, true);  // Ctrl+End
  EXPECT_EQ(text.Caret(), end);
  EXPECT_EQ(text.XOf(0, text.Caret()), MemoText::kFarRight);
  for (int i = 0; i < 10; ++i) text.MoveBy(Move::Left, false, false);
  EXPECT_EQ(text.Caret(), end - 10);
  EXPECT_EQ(text.XOf(0, text.Caret()), MemoText::kFarRight);
  text.MoveBy(Move::Right, true, false);
  EXPECT_EQ(text.SelectedUnicode(), u" ");
  text.MoveBy(Move::Down, false, false);  // on the last line: to its end
  EXPECT_EQ(text.Caret(), end);

  EXPECT_EQ(text.Type(u"y"), MemoText::Edit::Done);  // the word goes down to a line of its own
  EXPECT_EQ(text.LineStarts(), Starts({0, static_cast<std::uint32_t>(end)}));
  EXPECT_EQ(text.DeleteBackward(), MemoText::Edit::Done);
  EXPECT_EQ(text.LineStarts(), Starts({0}));
  EXPECT_EQ(text.Caret(), end);

  bool atLineEnd = true;
  EXPECT_EQ(text.PositionAtX(0, 300, &atLineEnd), text.PositionAtX(0, 300));
  EXPECT_LT(text.PositionAtX(0, 300), 100u);
  EXPECT_FALSE(atLineEnd);
}

// Random edits, each followed by a comparison with a fresh layout of the edited text, in
// episodes that start from random texts at random widths. The suite runs 100 000 edits, seeded
// so that every run makes the same ones; the environment variable MEMO_RANDOM_EDITS=<count>
// runs another number of them (the sanitizer run in CI runs more). A count that is not a whole
// number above 0 fails the test rather than running fewer edits than asked for.
TEST(MemoText, RandomEditsLayOutTheLinesAsAFreshLayoutWould) {
  long edits = 100000;
  if (const char* count = std::getenv("MEMO_RANDOM_EDITS")) {
    const std::string_view text(count);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), edits);
    ASSERT_TRUE(error == std::errc() && end == text.data() + text.size() && edits > 0)
        << "MEMO_RANDOM_EDITS must be a whole number of edits above 0, not \"" << text << '"';
  }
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
                                Ansi(u"длинноесловобезпробелов"),
                                std::string(70, ' '),  // runs of blanks far past the edge
                                " \t  \t\t   \t "};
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
