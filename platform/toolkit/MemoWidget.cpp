/*
 * A multi-line text box built on a scroll area. It turns keys, clicks, drags and the wheel into
 * calls on its MemoText model, and paints the model's wrapped lines. Edits and caret moves go
 * through Edited or CaretMoved, which refresh the scroll range, restart the caret's blink and
 * scroll the caret into view. The vertical scroll bar's value is the first visible line. Lines are
 * wrapped to the viewport's width less the margins, so a resize rewraps them and keeps the same
 * text at the top.
 */
#include "toolkit/MemoWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "AnsiCodePage.h"
#include "TextFace.h"
#include "toolkit/EventGuard.h"

namespace {

// The gap between the border and the text on either side, as the edit control leaves it.
constexpr int kMarginLeft = 1;
constexpr int kMarginRight = 1;
// Lines scrolled for each wheel notch; a notch is 120 units of the wheel's angle delta, that is 15
// degrees in eighths of a degree.
constexpr int kWheelLines = 3;
constexpr int kWheelNotch = 120;

}  // namespace

MemoWidget::MemoWidget(QWidget* parent, const TextFace& face)
    : QAbstractScrollArea(parent),
      face_(face),
      lineHeight_(std::max(1, face.LineHeight())),
      text_([&face](char16_t c) { return face.CharWidth(c); }, face.TabStop()) {
  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // the 2-px sunken client edge
  // A scroll bar that is always there keeps the viewport's width, and with it the wrap width, from
  // changing as the text grows past a page.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  viewport()->setCursor(Qt::IBeamCursor);
  // Paint fills its whole area with the background first, so the toolkit need not erase the
  // viewport beforehand.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // The scroll value counts lines, so one step of the bar's arrows is one line.
  verticalScrollBar()->setSingleStep(1);
  // The lines are wrapped before the range is set, since the range depends on the line count.
  text_.Wrap(WrapWidth());
  UpdateScrollRange();
}

void MemoWidget::SetColors(QRgb background, QRgb text) {
  background_ = background;
  textColor_ = text;
  viewport()->update();
}

void MemoWidget::SetText(std::string text) {
  // A box not shown yet has its size, but its resize event, which sizes the viewport, comes
  // only as it shows: the viewport is sized now, so that the text is wrapped once, at the width
  // it shows at.
  if (testAttribute(Qt::WA_PendingResizeEvent)) {
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layoutRequest);
  }
  text_.SetText(std::move(text), WrapWidth());
  UpdateScrollRange();
  verticalScrollBar()->setValue(0);
  RestartBlink();
  viewport()->update();
}

int MemoWidget::FirstVisibleLine() const {
  return verticalScrollBar()->value();
}

int MemoWidget::WrapWidth() const {
  return std::max(1, viewport()->width() - kMarginLeft - kMarginRight);
}

void MemoWidget::CaretMoved() {
  RestartBlink();
  EnsureCaretVisible();
  viewport()->update();
}

// Only Done changes the view; Full beeps; any other result leaves the box as it was.
void MemoWidget::Edited(MemoText::Edit edit) {
  if (edit == MemoText::Edit::Full) {
    QApplication::beep();  // the box is full
  } else if (edit == MemoText::Edit::Done) {
    UpdateScrollRange();
    CaretMoved();
  }
}

// ---- Caret and mouse ----

QRect MemoWidget::CaretRect() const {
  const std::size_t line = text_.CaretLine();
  const auto row = static_cast<std::int64_t>(line) - FirstVisibleLine();
  if (row < 0 || row * lineHeight_ >= viewport()->height()) return {};
  // Clamped to the last column, so a caret past the right edge still shows at the edge.
  const int x = std::min(kMarginLeft + text_.XOf(text_.LineStarts()[line], text_.Caret()),
                         viewport()->width() - 1);
  return QRect(x, static_cast<int>(row) * lineHeight_, 1, lineHeight_);
}

std::size_t MemoWidget::PositionAt(QPoint point, bool* atLineEnd) const {
  const int row = point.y() < 0 ? -1 : point.y() / lineHeight_;
  const auto line = static_cast<std::size_t>(
      std::clamp<std::int64_t>(std::int64_t{FirstVisibleLine()} + row, 0, text_.LineCount() - 1));
  return text_.PositionAtX(line, point.x() - kMarginLeft, atLineEnd);
}

// ---- Keys ----

bool MemoWidget::HandleCommandKey(QKeyEvent* event) {
  // The standard sequences are tried before the raw keys; false lets HandleMovementKey try the
  // key.
  if (event->matches(QKeySequence::SelectAll)) {
    text_.SelectAll();
    viewport()->update();
  } else if (event->matches(QKeySequence::Copy)) {
    if (text_.HasSelection())
      QApplication::clipboard()->setText(QString::fromStdU16String(text_.SelectedUnicode()));
  } else if (event->matches(QKeySequence::Cut)) {
    if (text_.HasSelection())
      QApplication::clipboard()->setText(QString::fromStdU16String(text_.SelectedUnicode()));
    // The selection reaches the clipboard before it is replaced by nothing.
    Edited(text_.ReplaceSelection({}));
  } else if (event->matches(QKeySequence::Paste)) {
    Edited(text_.Paste(QApplication::clipboard()->text().toStdU16String()));
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A new line is the CR LF pair that the text uses for its line breaks.
    Edited(text_.ReplaceSelection("\r\n"));
  } else if (event->key() == Qt::Key_Backspace) {
    Edited(text_.DeleteBackward());
  } else if (event->key() == Qt::Key_Delete) {
    Edited(text_.DeleteForward());
  } else {
    return false;
  }
  return true;
}

bool MemoWidget::HandleMovementKey(QKeyEvent* event) {
  static constexpr std::pair<int, MemoText::Move> kMoves[] = {
      {Qt::Key_Left, MemoText::Move::Left}, {Qt::Key_Right, MemoText::Move::Right},
      {Qt::Key_Up, MemoText::Move::Up},     {Qt::Key_Down, MemoText::Move::Down},
      {Qt::Key_Home, MemoText::Move::Home}, {Qt::Key_End, MemoText::Move::End},
  };
  // Shift extends the selection from its anchor; Ctrl moves by words.
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool word = event->modifiers() & Qt::ControlModifier;
  for (const auto& [key, move] : kMoves) {
    if (event->key() != key) continue;
    text_.MoveBy(move, extend, word);
    CaretMoved();
    return true;
  }
  // A page is the number of visible lines. With the view at 20, a page of 10 and the caret on 25,
  // PageDown scrolls to 30 and puts the caret on 35, or on the last line if that comes first.
  // PageUp uses min so that neither value goes below zero.
  if (event->key() != Qt::Key_PageUp && event->key() != Qt::Key_PageDown) return false;
  // The view and the caret move by the same page.
  const std::size_t line = text_.CaretLine();
  const std::size_t lastLine = text_.LineStarts().size() - 1;
  const auto page = static_cast<std::size_t>(VisibleLines());
  const auto first = static_cast<std::size_t>(FirstVisibleLine());
  if (event->key() == Qt::Key_PageDown) {
    ScrollToLine(first + page);
    text_.MoveCaretToLine(std::min(line + page, lastLine), extend);
  } else {
    ScrollToLine(first - std::min(first, page));
    text_.MoveCaretToLine(line - std::min(line, page), extend);
  }
  CaretMoved();
  return true;
}

// ---- Scrolling ----

int MemoWidget::VisibleLines() const {
  // At least 1, so a viewport shorter than a line still pages and scrolls by one line.
  return std::max(1, viewport()->height() / lineHeight_);
}

void MemoWidget::UpdateScrollRange() {
  const int visible = VisibleLines();
  // Fifty lines with ten visible give the range 0..40, so the last line can sit at the bottom row
  // but no higher; text shorter than a page gives 0..0.
  verticalScrollBar()->setRange(0, std::max(0, text_.LineCount() - visible));
  verticalScrollBar()->setPageStep(visible);
}

void MemoWidget::ScrollToLine(std::size_t line) {
  // The scroll bar takes an int; its setValue then clamps the value to the range.
  verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(line, INT32_MAX)));
}

void MemoWidget::EnsureCaretVisible() {
  const std::size_t line = text_.CaretLine();
  const auto first = static_cast<std::size_t>(FirstVisibleLine());
  const auto visible = static_cast<std::size_t>(VisibleLines());
  // With the view at 10, five lines visible and the caret on 17, the view scrolls to 13, which
  // puts the caret on the bottom row.
  if (line < first)
    ScrollToLine(line);
  else if (line >= first + visible)
    ScrollToLine(line - visible + 1);
}

void MemoWidget::RestartBlink() {
  caretShown_ = true;
  const int flashTime = QApplication::cursorFlashTime();
  // The flash time is a whole on-and-off cycle, so each phase lasts half of it. Without focus, or
  // with a flash time of zero, the timer stops and the caret stays in its shown phase.
  if (hasFocus() && flashTime > 0)
    blink_.start(flashTime / 2, this);
  else
    blink_.stop();
}

// ---- Events ----
// Each handler runs its body through the event guard: an exception shows the error box,
// and the box goes on as the failed step left it, which is as it was.

bool MemoWidget::event(QEvent* event) {
  // The keys the box uses itself are not shortcuts of the window.
  bool own = false;
  // Accepting ShortcutOverride makes the toolkit deliver the key as a key press instead of firing
  // the window's shortcut.
  if (event->type() == QEvent::ShortcutOverride) {
    GuardEvent([&] {
      auto* key = static_cast<QKeyEvent*>(event);
      const bool typing = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                          !key->text().isEmpty() && key->text().front().isPrint();
      own = typing || key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste);
    });
  }
  // If the guard caught an exception, own stays false and the event goes to the base class.
  if (own) {
    event->accept();
    return true;
  }
  return QAbstractScrollArea::event(event);
}

void MemoWidget::keyPressEvent(QKeyEvent* event) {
  // Accepted first, and ignored below only when the key was neither a command, nor a move, nor
  // typed text.
  event->accept();
  GuardEvent([&] {
    if (HandleCommandKey(event) || HandleMovementKey(event)) return;
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    bool printable = false;
    // With Ctrl, Alt or Meta held nothing is typed, so printable stays false.
    if (!command) Edited(text_.Type(event->text().toStdU16String(), &printable));
    if (!printable) event->ignore();  // Escape and the like go on to the window
  });
}

void MemoWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  GuardEvent([&] {
    bool atLineEnd = false;
    const std::size_t pos = PositionAt(event->position().toPoint(), &atLineEnd);
    text_.MoveCaret(pos, event->modifiers() & Qt::ShiftModifier, atLineEnd);
    CaretMoved();
    // Set only after the caret has moved, so the drag extends from the pressed position.
    dragging_ = true;
  });
}

void MemoWidget::mouseMoveEvent(QMouseEvent* event) {
  // Moves count only after a press in this box, and only while the left button is still held.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
  GuardEvent([&] {
    QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls a line at a time.
    if (point.y() < 0)
      ScrollToLine(FirstVisibleLine() > 0 ? FirstVisibleLine() - 1 : 0);
    else if (point.y() >= viewport()->height())
      ScrollToLine(FirstVisibleLine() + 1);
    // Held inside the viewport, so that after the scroll the caret goes to the top or bottom row.
    // With a height of 160, y = 200 becomes 159.
    point.setY(std::clamp(point.y(), 0, std::max(0, viewport()->height() - 1)));
    bool atLineEnd = false;
    const std::size_t pos = PositionAt(point, &atLineEnd);
    // Always extends, so the anchor stays where the press put it.
    text_.MoveCaret(pos, true, atLineEnd);
    CaretMoved();
  });
}

void MemoWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

void MemoWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  GuardEvent([&] {
    bool atLineEnd = false;
    text_.SelectWordAt(PositionAt(event->position().toPoint(), &atLineEnd));
    CaretMoved();
    // Stops a move that follows the double click from turning the word selection into a drag.
    dragging_ = false;
  });
}

void MemoWidget::wheelEvent(QWheelEvent* event) {
  event->accept();
  GuardEvent([&] {
    // Small deltas from fine-grained wheels add up until they make a notch. For example, deltas of
    // 40, 40 and 50 give 130: one notch, with 10 kept. Division truncates toward zero, so the
    // remainder keeps its sign.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0) {
      // A positive delta, the wheel turned away, scrolls up by three lines a notch; below zero is
      // clamped to 0, and past the end the scroll bar clamps it.
      const int line = FirstVisibleLine() - notches * kWheelLines;
      ScrollToLine(static_cast<std::size_t>(std::max(0, line)));
    }
  });
}

void MemoWidget::focusInEvent(QFocusEvent* event) {
  GuardEvent([&] {
    QAbstractScrollArea::focusInEvent(event);
    RestartBlink();
    viewport()->update();  // the selection shows only while focused
  });
}

void MemoWidget::focusOutEvent(QFocusEvent* event) {
  GuardEvent([&] {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    dragging_ = false;
    viewport()->update();
  });
}

void MemoWidget::timerEvent(QTimerEvent* event) {
  // Timers other than the blink go to the base class.
  if (event->timerId() != blink_.timerId()) return QAbstractScrollArea::timerEvent(event);
  GuardEvent([&] {
    caretShown_ = !caretShown_;
    // Only the caret's rectangle is repainted; that rectangle is empty when the caret is off
    // screen.
    viewport()->update(CaretRect());
  });
}

void MemoWidget::resizeEvent(QResizeEvent* event) {
  GuardEvent([&] {
    QAbstractScrollArea::resizeEvent(event);
    // The byte offset at the top of the view is noted before the rewrap, so that LineOf can find
    // the line that holds it afterwards.
    const std::size_t topText = text_.LineStarts()[static_cast<std::size_t>(FirstVisibleLine())];
    const bool wrapped = text_.Wrap(WrapWidth());
    // The range is set before the scroll, so the new value is not clamped to the old range.
    UpdateScrollRange();
    if (wrapped) ScrollToLine(text_.LineOf(topText));
    viewport()->update();
  });
}

void MemoWidget::scrollContentsBy(int, int) {
  // Painting reads the first line from the scroll bar, so any scroll repaints the whole viewport.
  viewport()->update();
}

// ---- Painting ----

void MemoWidget::paintEvent(QPaintEvent* event) {
  GuardPaint(viewport(), [&] { Paint(event->rect()); });
}

void MemoWidget::Paint(const QRect& area) {
  QPainter painter(viewport());
  // The viewport is opaque, so the dirty area is cleared to the background first.
  painter.fillRect(area, QColor::fromRgb(background_));
  const bool focused = hasFocus();
  const bool selection = focused && text_.HasSelection();
  const QPalette& colors = palette();
  const QRgb highlight = colors.color(QPalette::Active, QPalette::Highlight).rgb();
  const QRgb highlightText = colors.color(QPalette::Active, QPalette::HighlightedText).rgb();
  const auto& starts = text_.LineStarts();
  const auto first = static_cast<std::size_t>(FirstVisibleLine());
  // The end is exclusive. With a line height of 16 and an area from y = 20 to y = 50, rows 1 to 3
  // are drawn, capped at the last line.
  const std::size_t end =
      std::min(starts.size(), first + static_cast<std::size_t>(area.bottom() / lineHeight_) + 1);
  for (std::size_t line = first + static_cast<std::size_t>(std::max(0, area.top() / lineHeight_));
       line < end; ++line) {
    const int y = static_cast<int>(line - first) * lineHeight_;
    const std::size_t start = starts[line], stop = text_.LineEnd(line);
    if (!selection) {
      DrawRun(painter, start, start, stop, y, textColor_);
      continue;
    }
    // The selection is clamped to this line, which splits it into before, selected and after
    // parts; an empty part draws nothing.
    const std::size_t from = std::clamp(text_.SelectionStart(), start, stop);
    const std::size_t to = std::clamp(text_.SelectionEnd(), start, stop);
    DrawRun(painter, start, start, from, y, textColor_);
    if (from < to) {
      const int left = text_.XOf(start, from), right = text_.XOf(start, to);
      painter.fillRect(kMarginLeft + left, y, right - left, lineHeight_,
                       QColor::fromRgb(highlight));
      DrawRun(painter, start, from, to, y, highlightText);
    }
    DrawRun(painter, start, to, stop, y, textColor_);
  }
  // The caret shows only while nothing is selected.
  if (focused && caretShown_ && !text_.HasSelection()) {
    const QRect caret = CaretRect();
    if (!caret.isEmpty()) painter.fillRect(caret, QColor::fromRgb(textColor_));
  }
}

// Draws the bytes [from, to) of the line starting at `lineStart`, up to the right edge.
void MemoWidget::DrawRun(QPainter& painter, std::size_t lineStart, std::size_t from, std::size_t to,
                         int y, QRgb color) const {
  const std::string& bytes = text_.Text();
  const int right = viewport()->width() - kMarginLeft;
  // Starts at the pixel offset of `from` within the line, so each part of a split line lands where
  // it belongs.
  int x = text_.XOf(lineStart, from);
  std::size_t i = from;
  while (i < to && x < right) {
    std::size_t j = i;
    int after = x;
    while (j < to && bytes[j] != '\t' && after < right) after += text_.CharWidth(bytes[j++]);
    if (j > i) {
      // The bytes are ANSI and are converted to UTF-16 for drawing.
      const std::u16string unicode = AnsiToUnicode(std::string_view(bytes).substr(i, j - i));
      face_.DrawText(painter, kMarginLeft + x, y, unicode, color);
    }
    x = after;
    if (j < to && bytes[j] == '\t') {
      // A tab draws nothing and moves x on to the next tab stop.
      x = text_.TabEnd(x);
      ++j;
    }
    i = j;
  }
}
