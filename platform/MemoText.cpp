#include "MemoText.h"

#include "AnsiCodePage.h"
#include "LineBreaks.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}
bool Separates(char c) {
  return IsBlank(c) || IsLineBreak(c);
}

LayoutAllocationHook layoutAllocationHook = nullptr;

// Room for `count` line starts in `starts`; the one place where the layout's storage grows.
void ReserveLineStarts(std::vector<std::uint32_t>& starts, std::size_t count) {
  if (layoutAllocationHook) layoutAllocationHook(count);
  starts.reserve(count);
}

}  // namespace

void SetLayoutAllocationHook(LayoutAllocationHook hook) {
  layoutAllocationHook = hook;
}

MemoText::MemoText(const std::function<int(char16_t)>& charWidth, int tabStop)
    : tabStop_(std::max(1, tabStop)) {
  for (int byte = 0; byte < 256; ++byte)
    widths_[byte] = charWidth(AnsiCharToUnicode(static_cast<unsigned char>(byte)));
}

// ---- Text and lines ----

void MemoText::SetText(std::string text, int width) {
  // All or nothing: the new text is laid out before anything of the old one changes.
  std::vector<std::uint32_t> starts = LayOut(text, width);
  text_.swap(text);
  lineStarts_.swap(starts);
  width_ = width;
  caret_ = anchor_ = 0;
  caretAtLineEnd_ = false;
  goalX_ = -1;
}

bool MemoText::Wrap(int width) {
  if (width == width_) return false;
  std::vector<std::uint32_t> starts = LayOut(text_, width);
  lineStarts_.swap(starts);
  width_ = width;
  return true;
}

int MemoText::TabEnd(int x) const {
  return (x / tabStop_ + 1) * tabStop_;
}

// Where the line after the one starting at `start` begins, or npos when this line is the last.
// CR LF ends a line; otherwise the line breaks after its last blank before the first character
// that does not fit, or before that character when the line has no blank. Blanks never wrap:
// they hang past the right edge.
// The walk goes on from `resume`, a place the line is known to reach: `start`, or one that an
// earlier layout of the same bytes reached. What lies before it is measured only up to the edge
// and searched back for its last blank, so that a run of blanks far past the edge is not walked.
std::size_t MemoText::NextLineStart(std::string_view text, std::size_t start, int width,
                                    std::size_t resume) const {
  const char* bytes = text.data();
  const std::size_t size = text.size();
  const int limit = width;
  // Past the edge the exact place no longer matters: one pixel over stands for any.
  int x = Measure(text, start, resume, limit + 1);
  std::size_t afterBlank = 0;  // 0: no blank on the line yet
  for (std::size_t i = resume; i > start && afterBlank == 0; --i)
    if (IsBlank(bytes[i - 1])) afterBlank = i;
  for (std::size_t i = resume; i < size; ++i) {
    const char c = bytes[i];
    if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n') return i + 2;
    if (IsBlank(c)) {
      x = std::min(Advance(x, c), limit + 1);
      afterBlank = i + 1;
      continue;
    }
    x += CharWidth(c);
    if (x > limit && i > start) return afterBlank ? afterBlank : i;
  }
  return std::string::npos;
}

std::vector<std::uint32_t> MemoText::LayOut(std::string_view text, int width) const {
  // Wrapped lines end short of the edge: a guess on the high side saves regrowing.
  const int averageCharWidth = std::max(1, tabStop_ / 8);
  const int charsPerLine = std::max(1, width * 3 / 4 / averageCharWidth);
  std::vector<std::uint32_t> starts;
  ReserveLineStarts(starts, text.size() / static_cast<std::size_t>(charsPerLine) + 1);
  starts.push_back(0);
  for (std::size_t s = 0; (s = NextLineStart(text, s, width, s)) != std::string::npos;) {
    if (starts.size() == starts.capacity()) ReserveLineStarts(starts, starts.size() * 2);
    starts.push_back(static_cast<std::uint32_t>(s));
  }
  return starts;
}

// The bytes [at, at + removed) of the old text are now `inserted` bytes. Lines are laid out
// again from the edited one until a new line start meets an old one after the edit: from there
// on the text, and so the layout, is the old one shifted.
void MemoText::LayOutAfterEdit(std::size_t at, std::size_t removed, std::size_t inserted) {
  std::vector<std::uint32_t>& starts = lineStarts_;
  // Starts up to `at` are unchanged. A word of the edited line may move up onto the lines above
  // it, when they are in the same paragraph.
  std::size_t line = LineOf(at);
  // Two lines up: a word cut at the line's start may now fit, whole, two lines above it.
  for (int back = 0; back < 2 && line > 0 && !IsParagraphStart(starts[line]); ++back) --line;
  const auto delta = static_cast<std::int64_t>(inserted) - static_cast<std::int64_t>(removed);
  // An old start's place in the new text; -1 for one inside the removed bytes.
  auto moved = [&](std::size_t old) -> std::int64_t {
    if (old < at) return static_cast<std::int64_t>(old);
    if (old < at + removed) return -1;
    return static_cast<std::int64_t>(old) + delta;
  };
  const std::size_t oldSize = text_.size() - inserted + removed;
  std::vector<std::uint32_t> fresh;
  std::size_t next = line + 1;  // the first old start not yet passed
  std::size_t oldLine = line;   // the old line that starts where this one does; npos: none
  for (std::size_t start = starts[line];;) {
    std::size_t resume = start;
    if (oldLine != std::string::npos)
      resume = ResumePoint(start, oldLine + 1 < starts.size() ? starts[oldLine + 1] : oldSize, at);
    const std::size_t s = NextLineStart(text_, start, width_, resume);
    if (s == std::string::npos) {
      next = starts.size();
      break;
    }
    const auto position = static_cast<std::int64_t>(s);
    while (next < starts.size() && moved(starts[next]) < position) ++next;
    if (next < starts.size() && starts[next] >= at + removed && moved(starts[next]) == position)
      break;
    oldLine = next < starts.size() && s < at && starts[next] == s ? next : std::string::npos;
    if (fresh.size() == fresh.capacity())
      ReserveLineStarts(fresh, std::max<std::size_t>(8, 2 * fresh.size()));
    fresh.push_back(static_cast<std::uint32_t>(s));
    start = s;
  }
  // The storage is there before the first start changes, so that a failure changes nothing.
  const std::size_t count = starts.size() - (next - line - 1) + fresh.size();
  if (count > starts.capacity()) ReserveLineStarts(starts, std::max(count, starts.size() * 2));
  starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(line + 1),
               starts.begin() + static_cast<std::ptrdiff_t>(next));
  starts.insert(starts.begin() + static_cast<std::ptrdiff_t>(line + 1), fresh.begin(), fresh.end());
  for (std::size_t i = line + 1 + fresh.size(); i < starts.size(); ++i)
    starts[i] = static_cast<std::uint32_t>(starts[i] + delta);
}

// Where the walk of a line that an old line started at `start` too may go on from, after an edit
// at `at`: the bytes before `at` are the old ones, and the old line reached `oldEnd` before it
// ended, so the new one reaches as far, up to whichever comes first. A line break just before
// that place is walked again, since the byte after it may be new.
std::size_t MemoText::ResumePoint(std::size_t start, std::size_t oldEnd, std::size_t at) const {
  std::size_t resume = std::min(at, oldEnd);
  while (resume > start && IsLineBreak(text_[resume - 1])) --resume;
  return resume;
}

bool MemoText::IsParagraphStart(std::size_t pos) const {
  return pos == 0 || (pos >= 2 && text_[pos - 2] == '\r' && text_[pos - 1] == '\n');
}

std::size_t MemoText::LineOf(std::size_t pos) const {
  auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos);
  return static_cast<std::size_t>(after - lineStarts_.begin()) - 1;
}

std::size_t MemoText::LineEnd(std::size_t line) const {
  if (line + 1 >= lineStarts_.size()) return text_.size();
  const std::size_t next = lineStarts_[line + 1];
  return IsParagraphStart(next) ? next - 2 : next;
}

bool MemoText::EndsInSoftBreak(std::size_t line) const {
  return line + 1 < lineStarts_.size() && !IsParagraphStart(lineStarts_[line + 1]);
}

// ---- Measures ----

int MemoText::Advance(int x, char c) const {
  return c == '\t' ? TabEnd(x) : x + CharWidth(c);
}

// The distance from `from` to `to` along a line of `text`, or `limit` when that is further: the
// walk ends there.
int MemoText::Measure(std::string_view text, std::size_t from, std::size_t to, int limit) const {
  int x = 0;
  for (std::size_t i = from; i < to && x < limit; ++i) x = Advance(x, text[i]);
  return std::min(x, limit);
}

int MemoText::XOf(std::size_t lineStart, std::size_t pos) const {
  return Measure(text_, lineStart, pos, kFarRight);
}

std::size_t MemoText::PositionAtX(std::size_t line, int x, bool* atLineEnd) const {
  const std::size_t end = LineEnd(line);
  std::size_t pos = end;
  if (x < kFarRight) {
    // The walk ends at the first character right of `x` at the latest.
    int left = 0;
    for (std::size_t i = lineStarts_[line]; i < end; ++i) {
      const int right = Advance(left, text_[i]);
      if (2 * x < left + right) {
        pos = i;
        break;
      }
      left = right;
    }
  }
  if (atLineEnd) *atLineEnd = EndsInSoftBreak(line) && pos == lineStarts_[line + 1];
  return pos;
}

// ---- Caret and selection ----

std::size_t MemoText::CaretLine() const {
  std::size_t line = LineOf(caret_);
  if (caretAtLineEnd_ && line > 0 && lineStarts_[line] == caret_ && EndsInSoftBreak(line - 1))
    --line;
  return line;
}

void MemoText::MoveCaret(std::size_t pos, bool extend, bool atLineEnd) {
  caret_ = pos;
  if (!extend) anchor_ = pos;
  caretAtLineEnd_ = atLineEnd;
  goalX_ = -1;
}

void MemoText::MoveCaretToLine(std::size_t line, bool extend) {
  const int goal = goalX_ >= 0 ? goalX_ : XOf(lineStarts_[CaretLine()], caret_);
  bool atLineEnd = false;
  const std::size_t pos = PositionAtX(line, goal, &atLineEnd);
  MoveCaret(pos, extend, atLineEnd);
  goalX_ = goal;
}

void MemoText::MoveBy(Move move, bool extend, bool word) {
  const std::size_t line = CaretLine();
  const std::size_t lastLine = lineStarts_.size() - 1;
  switch (move) {
    case Move::Left:
      if (HasSelection() && !extend)
        MoveCaret(SelectionStart(), false);
      else
        MoveCaret(word ? PreviousWordStart(caret_) : PreviousPosition(caret_), extend);
      break;
    case Move::Right:
      if (HasSelection() && !extend)
        MoveCaret(SelectionEnd(), false);
      else
        MoveCaret(word ? NextWordStart(caret_) : NextPosition(caret_), extend);
      break;
    case Move::Up:
      MoveCaretToLine(line > 0 ? line - 1 : 0, extend);
      break;
    case Move::Down:
      MoveCaretToLine(std::min(line + 1, lastLine), extend);
      break;
    case Move::Home:
      MoveCaret(word ? 0 : lineStarts_[line], extend);
      break;
    case Move::End:
      if (word)
        MoveCaret(text_.size(), extend);
      else
        MoveCaret(LineEnd(line), extend, EndsInSoftBreak(line));
      break;
  }
}

// CR LF is one step for the caret: it never stands between the two.
std::size_t MemoText::PreviousPosition(std::size_t pos) const {
  if (pos == 0) return 0;
  return IsParagraphStart(pos) ? pos - 2 : pos - 1;
}

std::size_t MemoText::NextPosition(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  return text_.compare(pos, 2, "\r\n") == 0 ? pos + 2 : pos + 1;
}

std::size_t MemoText::PreviousWordStart(std::size_t pos) const {
  while (pos > 0 && Separates(text_[pos - 1])) --pos;
  while (pos > 0 && !Separates(text_[pos - 1])) --pos;
  return pos;
}

std::size_t MemoText::NextWordStart(std::size_t pos) const {
  while (pos < text_.size() && !Separates(text_[pos])) ++pos;
  while (pos < text_.size() && Separates(text_[pos])) ++pos;
  return pos;
}

void MemoText::SelectWordAt(std::size_t pos) {
  std::size_t i = pos;
  if (i >= text_.size() || IsLineBreak(text_[i])) {
    if (i == 0 || IsLineBreak(text_[i - 1])) return MoveCaret(pos, false);
    --i;
  }
  const bool blank = IsBlank(text_[i]);
  auto same = [&](char c) { return !IsLineBreak(c) && IsBlank(c) == blank; };
  std::size_t from = i, to = i + 1;
  while (from > 0 && same(text_[from - 1])) --from;
  while (to < text_.size() && same(text_[to])) ++to;
  anchor_ = from;
  MoveCaret(to, true);
}

void MemoText::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
  caretAtLineEnd_ = false;
}

// ---- Editing ----

MemoText::Edit MemoText::Replace(std::size_t from, std::size_t to, std::string_view bytes) {
  if (from == to && bytes.empty()) return Edit::Nothing;
  const std::size_t size = text_.size() - (to - from) + bytes.size();
  if (size > kMemoCapacity) return Edit::Full;
  // All or nothing: whatever may fail to allocate does so before the text changes, or puts the
  // removed bytes back.
  const std::string removed = text_.substr(from, to - from);
  text_.reserve(std::max(size, text_.size()));
  text_.replace(from, to - from, bytes);
  try {
    LayOutAfterEdit(from, to - from, bytes.size());
  } catch (...) {
    text_.replace(from, bytes.size(), removed);
    throw;
  }
  MoveCaret(from + bytes.size(), false);
  return Edit::Done;
}

MemoText::Edit MemoText::ReplaceSelection(std::string_view bytes) {
  return Replace(SelectionStart(), SelectionEnd(), bytes);
}

MemoText::Edit MemoText::DeleteBackward() {
  if (HasSelection()) return ReplaceSelection({});
  return Replace(PreviousPosition(caret_), caret_, {});
}

MemoText::Edit MemoText::DeleteForward() {
  if (HasSelection()) return ReplaceSelection({});
  return Replace(caret_, NextPosition(caret_), {});
}

MemoText::Edit MemoText::Type(std::u16string_view typed, bool* printable) {
  std::string bytes;
  bool any = false;
  for (char16_t c : typed) {
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || surrogate) continue;
    any = true;
    const std::string byte = UnicodeToAnsi(std::u16string_view(&c, 1));
    if (AnsiCharToUnicode(static_cast<unsigned char>(byte[0])) == c) bytes += byte;
  }
  if (printable) *printable = any;
  if (bytes.empty()) return Edit::Nothing;
  return ReplaceSelection(bytes);
}

std::u16string MemoText::SelectedUnicode() const {
  std::u16string unicode;
  unicode.reserve(SelectionEnd() - SelectionStart());
  for (std::size_t i = SelectionStart(); i < SelectionEnd(); ++i) {
    if (text_[i] == '\r' && i + 1 < SelectionEnd() && text_[i + 1] == '\n') continue;
    unicode += AnsiCharToUnicode(static_cast<unsigned char>(text_[i]));
  }
  return unicode;
}

MemoText::Edit MemoText::Paste(std::u16string_view unicode) {
  unicode = unicode.substr(0, unicode.find(u'\0'));  // text ends at a NUL
  if (unicode.empty()) return Edit::Nothing;
  return ReplaceSelection(NormalizeLineBreaks(UnicodeToAnsi(unicode)));
}
