#include "MemoEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "AnsiCodePage.h"
#include "TextFace.h"
#include "TextFile.h"
#include "toolkit/EventDispatch.h"

namespace {

// The gap between the border and the text on either side, as the edit control leaves it.
constexpr int kMarginLeft = 1;
constexpr int kMarginRight = 1;
constexpr int kWheelLines = 3;
constexpr int kWheelNotch = 120;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}
int Width(const std::array<int, 256>& widths, char c) {
  return widths[static_cast<unsigned char>(c)];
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

MemoEditor::MemoEditor(QWidget* parent, const TextFace& face)
    : QAbstractScrollArea(parent), face_(face), lineHeight_(std::max(1, face.LineHeight())) {
  for (int byte = 0; byte < 256; ++byte)
    widths_[byte] = face.CharWidth(AnsiCharToUnicode(static_cast<unsigned char>(byte)));
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // the 2-px sunken client edge
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  verticalScrollBar()->setSingleStep(1);
  laidOutWidth_ = WrapWidth();
  UpdateScrollRange();
}

void MemoEditor::SetColors(QRgb background, QRgb text) {
  background_ = background;
  textColor_ = text;
  viewport()->update();
}

void MemoEditor::SetText(std::string text) {
  // All or nothing: the new text is laid out before anything of the old one changes.
  const int width = WrapWidth();
  std::vector<std::uint32_t> starts = LayOut(text, width);
  text_.swap(text);
  lineStarts_.swap(starts);
  laidOutWidth_ = width;
  caret_ = anchor_ = 0;
  caretAtLineEnd_ = false;
  goalX_ = -1;
  UpdateScrollRange();
  verticalScrollBar()->setValue(0);
  RestartBlink();
  viewport()->update();
}

int MemoEditor::FirstVisibleLine() const {
  return verticalScrollBar()->value();
}

// ---- Line layout ----

int MemoEditor::WrapWidth() const {
  return std::max(1, viewport()->width() - kMarginLeft - kMarginRight);
}

int MemoEditor::TabEnd(int x) const {
  const int stop = std::max(1, face_.TabStop());
  return (x / stop + 1) * stop;
}

// Where the line after the one starting at `start` begins, or npos when this line is the last.
// CR LF ends a line; otherwise the line breaks after its last blank before the first character
// that does not fit, or before that character when the line has no blank. Blanks never wrap:
// they hang past the right edge.
std::size_t MemoEditor::NextLineStart(std::string_view text, std::size_t start, int width) const {
  const char* bytes = text.data();
  const std::size_t size = text.size();
  const int limit = width;
  int x = 0;
  std::size_t afterBlank = 0;  // 0: no blank on the line yet
  for (std::size_t i = start; i < size; ++i) {
    const char c = bytes[i];
    if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n') return i + 2;
    if (IsBlank(c)) {
      x = c == ' ' ? x + Width(widths_, c) : TabEnd(x);
      x = std::min(x, limit + 1);  // past the edge the exact place no longer matters
      afterBlank = i + 1;
      continue;
    }
    x += Width(widths_, c);
    if (x > limit && i > start) return afterBlank ? afterBlank : i;
  }
  return std::string::npos;
}

std::vector<std::uint32_t> MemoEditor::LayOut(std::string_view text, int width) const {
  // Wrapped lines end short of the edge: a guess on the high side saves regrowing.
  const int charsPerLine = std::max(1, width * 3 / 4 / std::max(1, face_.AverageCharWidth()));
  std::vector<std::uint32_t> starts;
  ReserveLineStarts(starts, text.size() / static_cast<std::size_t>(charsPerLine) + 1);
  starts.push_back(0);
  for (std::size_t s = 0; (s = NextLineStart(text, s, width)) != std::string::npos;) {
    if (starts.size() == starts.capacity()) ReserveLineStarts(starts, starts.size() * 2);
    starts.push_back(static_cast<std::uint32_t>(s));
  }
  return starts;
}

void MemoEditor::LayOutAll() {
  const int width = WrapWidth();
  std::vector<std::uint32_t> starts = LayOut(text_, width);
  lineStarts_.swap(starts);
  laidOutWidth_ = width;
}

// The bytes [at, at + removed) of the old text are now `inserted` bytes. Lines are laid out
// again from the edited one until a new line start meets an old one after the edit: from there
// on the text, and so the layout, is the old one shifted.
void MemoEditor::LayOutAfterEdit(std::size_t at, std::size_t removed, std::size_t inserted) {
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
  std::vector<std::uint32_t> fresh;
  std::size_t next = line + 1;  // the first old start not yet passed
  for (std::size_t start = starts[line];;) {
    const std::size_t s = NextLineStart(text_, start, laidOutWidth_);
    if (s == std::string::npos) {
      next = starts.size();
      break;
    }
    const auto position = static_cast<std::int64_t>(s);
    while (next < starts.size() && moved(starts[next]) < position) ++next;
    if (next < starts.size() && starts[next] >= at + removed && moved(starts[next]) == position)
      break;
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

bool MemoEditor::IsParagraphStart(std::size_t pos) const {
  return pos == 0 || (pos >= 2 && text_[pos - 2] == '\r' && text_[pos - 1] == '\n');
}

std::size_t MemoEditor::LineOf(std::size_t pos) const {
  auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos);
  return static_cast<std::size_t>(after - lineStarts_.begin()) - 1;
}

// The end of the line's characters: before its CR LF, or where the next line begins.
std::size_t MemoEditor::LineEnd(std::size_t line) const {
  if (line + 1 >= lineStarts_.size()) return text_.size();
  const std::size_t next = lineStarts_[line + 1];
  return IsParagraphStart(next) ? next - 2 : next;
}

bool MemoEditor::EndsInSoftBreak(std::size_t line) const {
  return line + 1 < lineStarts_.size() && !IsParagraphStart(lineStarts_[line + 1]);
}

// The place after the character `c` drawn at `x`. Far past the right edge the exact place no
// longer matters, and a long run of blanks must not overflow.
int MemoEditor::Advance(int x, char c) const {
  constexpr int kFarRight = 1 << 24;
  return std::min(c == '\t' ? TabEnd(x) : x + Width(widths_, c), kFarRight);
}

int MemoEditor::XOf(std::size_t lineStart, std::size_t pos) const {
  int x = 0;
  for (std::size_t i = lineStart; i < pos; ++i) x = Advance(x, text_[i]);
  return x;
}

// The character boundary of the line nearest to `x`.
std::size_t MemoEditor::PositionAtX(std::size_t line, int x) const {
  const std::size_t end = LineEnd(line);
  int left = 0;
  for (std::size_t i = lineStarts_[line]; i < end; ++i) {
    const int right = Advance(left, text_[i]);
    if (2 * x < left + right) return i;
    left = right;
  }
  return end;
}

// ---- Caret and selection ----

std::size_t MemoEditor::CaretLine() const {
  std::size_t line = LineOf(caret_);
  if (caretAtLineEnd_ && line > 0 && lineStarts_[line] == caret_ && EndsInSoftBreak(line - 1))
    --line;
  return line;
}

QRect MemoEditor::CaretRect() const {
  const std::size_t line = CaretLine();
  const auto row = static_cast<std::int64_t>(line) - FirstVisibleLine();
  if (row < 0 || row * lineHeight_ >= viewport()->height()) return {};
  const int x = std::min(kMarginLeft + XOf(lineStarts_[line], caret_), viewport()->width() - 1);
  return QRect(x, static_cast<int>(row) * lineHeight_, 1, lineHeight_);
}

std::size_t MemoEditor::PositionAt(QPoint point, bool* atLineEnd) const {
  const int row = point.y() < 0 ? -1 : point.y() / lineHeight_;
  const auto line = static_cast<std::size_t>(
      std::clamp<std::int64_t>(std::int64_t{FirstVisibleLine()} + row, 0, LineCount() - 1));
  const std::size_t pos = PositionAtX(line, point.x() - kMarginLeft);
  *atLineEnd = EndsInSoftBreak(line) && pos == lineStarts_[line + 1];
  return pos;
}

void MemoEditor::MoveCaret(std::size_t pos, bool extend, bool atLineEnd) {
  caret_ = pos;
  if (!extend) anchor_ = pos;
  caretAtLineEnd_ = atLineEnd;
  goalX_ = -1;
  RestartBlink();
  EnsureCaretVisible();
  viewport()->update();
}

// To the same column on another line, keeping the column over a run of vertical moves.
void MemoEditor::MoveCaretToLine(std::size_t line, bool extend) {
  const int goal = goalX_ >= 0 ? goalX_ : XOf(lineStarts_[CaretLine()], caret_);
  const std::size_t pos = PositionAtX(line, goal);
  MoveCaret(pos, extend, EndsInSoftBreak(line) && pos == lineStarts_[line + 1]);
  goalX_ = goal;
}

// CR LF is one step for the caret: it never stands between the two.
std::size_t MemoEditor::PreviousPosition(std::size_t pos) const {
  if (pos == 0) return 0;
  return IsParagraphStart(pos) ? pos - 2 : pos - 1;
}

std::size_t MemoEditor::NextPosition(std::size_t pos) const {
  if (pos >= text_.size()) return text_.size();
  return text_.compare(pos, 2, "\r\n") == 0 ? pos + 2 : pos + 1;
}

std::size_t MemoEditor::PreviousWordStart(std::size_t pos) const {
  auto separates = [](char c) { return IsBlank(c) || IsLineBreak(c); };
  while (pos > 0 && separates(text_[pos - 1])) --pos;
  while (pos > 0 && !separates(text_[pos - 1])) --pos;
  return pos;
}

std::size_t MemoEditor::NextWordStart(std::size_t pos) const {
  auto separates = [](char c) { return IsBlank(c) || IsLineBreak(c); };
  while (pos < text_.size() && !separates(text_[pos])) ++pos;
  while (pos < text_.size() && separates(text_[pos])) ++pos;
  return pos;
}

// Selects the word, or the run of blanks, under `pos`; never across a line break.
void MemoEditor::SelectWordAt(std::size_t pos) {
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

// ---- Editing ----

void MemoEditor::Replace(std::size_t from, std::size_t to, std::string_view bytes) {
  if (from == to && bytes.empty()) return;
  const std::size_t size = text_.size() - (to - from) + bytes.size();
  if (size > kMemoCapacity) {
    QApplication::beep();  // the box is full
    return;
  }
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
  UpdateScrollRange();
  MoveCaret(from + bytes.size(), false);
}

void MemoEditor::ReplaceSelection(std::string_view bytes) {
  Replace(SelectionStart(), SelectionEnd(), bytes);
}

void MemoEditor::DeleteBackward() {
  if (HasSelection()) return ReplaceSelection({});
  Replace(PreviousPosition(caret_), caret_, {});
}

void MemoEditor::DeleteForward() {
  if (HasSelection()) return ReplaceSelection({});
  Replace(caret_, NextPosition(caret_), {});
}

// Types the printable characters of `text` that the code page has; returns whether `text` held
// any printable character at all.
bool MemoEditor::TypeText(const QString& text) {
  std::string bytes;
  bool printable = false;
  for (QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || qc.isSurrogate()) continue;
    printable = true;
    const std::string byte = UnicodeToAnsi(std::u16string_view(&c, 1));
    if (AnsiCharToUnicode(static_cast<unsigned char>(byte[0])) == c) bytes += byte;
  }
  if (!bytes.empty()) ReplaceSelection(bytes);
  return printable;
}

// The clipboard holds Unicode with the desktop's LF line breaks.
void MemoEditor::CopySelection() const {
  if (!HasSelection()) return;
  std::u16string unicode;
  unicode.reserve(SelectionEnd() - SelectionStart());
  for (std::size_t i = SelectionStart(); i < SelectionEnd(); ++i) {
    if (text_[i] == '\r' && i + 1 < SelectionEnd() && text_[i + 1] == '\n') continue;
    unicode += AnsiCharToUnicode(static_cast<unsigned char>(text_[i]));
  }
  QApplication::clipboard()->setText(QString::fromStdU16String(unicode));
}

void MemoEditor::Paste() {
  std::u16string unicode = QApplication::clipboard()->text().toStdU16String();
  unicode.resize(std::min(unicode.size(), unicode.find(u'\0')));  // text ends at a NUL
  if (unicode.empty()) return;
  ReplaceSelection(NormalizeLineBreaks(UnicodeToAnsi(unicode)));
}

bool MemoEditor::HandleCommandKey(QKeyEvent* event) {
  if (event->matches(QKeySequence::SelectAll)) {
    anchor_ = 0;
    caret_ = text_.size();
    caretAtLineEnd_ = false;
    viewport()->update();
  } else if (event->matches(QKeySequence::Copy)) {
    CopySelection();
  } else if (event->matches(QKeySequence::Cut)) {
    CopySelection();
    ReplaceSelection({});
  } else if (event->matches(QKeySequence::Paste)) {
    Paste();
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    ReplaceSelection("\r\n");
  } else if (event->key() == Qt::Key_Backspace) {
    DeleteBackward();
  } else if (event->key() == Qt::Key_Delete) {
    DeleteForward();
  } else {
    return false;
  }
  return true;
}

bool MemoEditor::HandleMovementKey(QKeyEvent* event) {
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool word = event->modifiers() & Qt::ControlModifier;
  const std::size_t line = CaretLine();
  const std::size_t lastLine = lineStarts_.size() - 1;
  switch (event->key()) {
    case Qt::Key_Left:
      if (HasSelection() && !extend)
        MoveCaret(SelectionStart(), false);
      else
        MoveCaret(word ? PreviousWordStart(caret_) : PreviousPosition(caret_), extend);
      return true;
    case Qt::Key_Right:
      if (HasSelection() && !extend)
        MoveCaret(SelectionEnd(), false);
      else
        MoveCaret(word ? NextWordStart(caret_) : NextPosition(caret_), extend);
      return true;
    case Qt::Key_Up:
      MoveCaretToLine(line > 0 ? line - 1 : 0, extend);
      return true;
    case Qt::Key_Down:
      MoveCaretToLine(std::min(line + 1, lastLine), extend);
      return true;
    case Qt::Key_Home:
      MoveCaret(word ? 0 : lineStarts_[line], extend);
      return true;
    case Qt::Key_End:
      if (word)
        MoveCaret(text_.size(), extend);
      else
        MoveCaret(LineEnd(line), extend, EndsInSoftBreak(line));
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      // The view and the caret move by the same page.
      const auto page = static_cast<std::size_t>(VisibleLines());
      const auto first = static_cast<std::size_t>(FirstVisibleLine());
      if (event->key() == Qt::Key_PageDown) {
        ScrollToLine(first + page);
        MoveCaretToLine(std::min(line + page, lastLine), extend);
      } else {
        ScrollToLine(first - std::min(first, page));
        MoveCaretToLine(line - std::min(line, page), extend);
      }
      return true;
    }
    default:
      return false;
  }
}

// ---- Scrolling ----

int MemoEditor::VisibleLines() const {
  return std::max(1, viewport()->height() / lineHeight_);
}

void MemoEditor::UpdateScrollRange() {
  const int visible = VisibleLines();
  verticalScrollBar()->setRange(0, std::max(0, LineCount() - visible));
  verticalScrollBar()->setPageStep(visible);
}

void MemoEditor::ScrollToLine(std::size_t line) {
  verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(line, INT32_MAX)));
}

void MemoEditor::EnsureCaretVisible() {
  const std::size_t line = CaretLine();
  const auto first = static_cast<std::size_t>(FirstVisibleLine());
  const auto visible = static_cast<std::size_t>(VisibleLines());
  if (line < first)
    ScrollToLine(line);
  else if (line >= first + visible)
    ScrollToLine(line - visible + 1);
}

void MemoEditor::RestartBlink() {
  caretShown_ = true;
  const int flashTime = QApplication::cursorFlashTime();
  if (hasFocus() && flashTime > 0)
    blink_.start(flashTime / 2, this);
  else
    blink_.stop();
}

// ---- Events ----
// Each handler runs its body through the one dispatch point: an exception shows the error box,
// and the box goes on as the failed step left it, which is as it was.

bool MemoEditor::event(QEvent* event) {
  // The keys the box uses itself are not shortcuts of the window.
  bool own = false;
  if (event->type() == QEvent::ShortcutOverride) {
    HandleEvent([&] {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool typing = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                          !key->text().isEmpty() && key->text().front().isPrint();
      own = typing || key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste);
    });
  }
  if (own) {
    event->accept();
    return true;
  }
  return QAbstractScrollArea::event(event);
}

void MemoEditor::keyPressEvent(QKeyEvent* event) {
  event->accept();
  HandleEvent([&] {
    if (HandleCommandKey(event) || HandleMovementKey(event)) return;
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && TypeText(event->text())) return;
    event->ignore();  // Escape and the like go on to the window
  });
}

void MemoEditor::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  HandleEvent([&] {
    bool atLineEnd = false;
    const std::size_t pos = PositionAt(event->position().toPoint(), &atLineEnd);
    MoveCaret(pos, event->modifiers() & Qt::ShiftModifier, atLineEnd);
    dragging_ = true;
  });
}

void MemoEditor::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  HandleEvent([&] {
    QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls a line at a time.
    if (point.y() < 0)
      ScrollToLine(FirstVisibleLine() > 0 ? FirstVisibleLine() - 1 : 0);
    else if (point.y() >= viewport()->height())
      ScrollToLine(FirstVisibleLine() + 1);
    point.setY(std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
    bool atLineEnd = false;
    const std::size_t pos = PositionAt(point, &atLineEnd);
    MoveCaret(pos, true, atLineEnd);
  });
}

void MemoEditor::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

void MemoEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  HandleEvent([&] {
    bool atLineEnd = false;
    SelectWordAt(PositionAt(event->position().toPoint(), &atLineEnd));
    dragging_ = false;
  });
}

void MemoEditor::wheelEvent(QWheelEvent* event) {
  event->accept();
  HandleEvent([&] {
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0) {
      const int line = FirstVisibleLine() - notches * kWheelLines;
      ScrollToLine(static_cast<std::size_t>(std::max(0, line)));
    }
  });
}

void MemoEditor::focusInEvent(QFocusEvent* event) {
  HandleEvent([&] {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();  // the selection shows only while focused
  });
}

void MemoEditor::focusOutEvent(QFocusEvent* event) {
  HandleEvent([&] {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    dragging_ = false;
    viewport()->update();
  });
}

void MemoEditor::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) return QAbstractScrollArea::timerEvent(event);
  HandleEvent([&] {
    caretShown_ = !caretShown_;
    viewport()->update(CaretRect());
  });
}

void MemoEditor::resizeEvent(QResizeEvent* event) {
  HandleEvent([&] {
    QAbstractScrollArea::resizeEvent(event);
    if (WrapWidth() != laidOutWidth_) {
      const std::size_t topText = lineStarts_[static_cast<std::size_t>(FirstVisibleLine())];
      LayOutAll();
      UpdateScrollRange();
      ScrollToLine(LineOf(topText));
    } else {
      UpdateScrollRange();
    }
    viewport()->update();
  });
}

void MemoEditor::scrollContentsBy(int, int) {
  viewport()->update();
}

// ---- Painting ----

void MemoEditor::paintEvent(QPaintEvent* event) {
  HandlePaint(viewport(), [&] { Paint(event->rect()); });
}

void MemoEditor::Paint(const QRect& area) {
  QPainter painter(viewport());
  painter.fillRect(area, QColor::fromRgb(background_));
  const bool focused = hasFocus();
  const bool selection = focused && HasSelection();
  const QPalette& colors = palette();
  const QRgb highlight = colors.color(QPalette::Active, QPalette::Highlight).rgb();
  const QRgb highlightText = colors.color(QPalette::Active, QPalette::HighlightedText).rgb();
  const auto first = static_cast<std::size_t>(FirstVisibleLine());
  const std::size_t end = std::min(
      lineStarts_.size(), first + static_cast<std::size_t>(area.bottom() / lineHeight_) + 1);
  for (std::size_t line = first + static_cast<std::size_t>(std::max(0, area.top() / lineHeight_));
       line < end; ++line) {
    const int y = static_cast<int>(line - first) * lineHeight_;
    const std::size_t start = lineStarts_[line], stop = LineEnd(line);
    if (!selection) {
      DrawRun(painter, start, start, stop, y, textColor_);
      continue;
    }
    const std::size_t from = std::clamp(SelectionStart(), start, stop);
    const std::size_t to = std::clamp(SelectionEnd(), start, stop);
    DrawRun(painter, start, start, from, y, textColor_);
    if (from < to) {
      const int left = XOf(start, from), right = XOf(start, to);
      painter.fillRect(kMarginLeft + left, y, right - left, lineHeight_,
                       QColor::fromRgb(highlight));
      DrawRun(painter, start, from, to, y, highlightText);
    }
    DrawRun(painter, start, to, stop, y, textColor_);
  }
  if (focused && caretShown_ && !HasSelection()) {
    const QRect caret = CaretRect();
    if (!caret.isEmpty()) painter.fillRect(caret, QColor::fromRgb(textColor_));
  }
}

// Draws the bytes [from, to) of the line starting at `lineStart`, up to the right edge.
void MemoEditor::DrawRun(QPainter& painter, std::size_t lineStart, std::size_t from, std::size_t to,
                         int y, QRgb color) const {
  const int right = viewport()->width() - kMarginLeft;
  int x = XOf(lineStart, from);
  std::size_t i = from;
  while (i < to && x < right) {
    std::size_t j = i;
    int after = x;
    while (j < to && text_[j] != '\t' && after < right) after += Width(widths_, text_[j++]);
    if (j > i) {
      const std::u16string unicode = AnsiToUnicode(std::string_view(text_).substr(i, j - i));
      face_.DrawText(painter, kMarginLeft + x, y, unicode, color);
    }
    x = after;
    if (j < to && text_[j] == '\t') {
      x = TabEnd(x);
      ++j;
    }
    i = j;
  }
}
