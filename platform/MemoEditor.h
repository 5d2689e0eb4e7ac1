// The widget of the multi-line text box: holds and edits text in the ANSI code page with CR LF
// line breaks, word-wrapped to its width. It lays its lines out itself, one pass over the bytes
// with a table of character widths, so that a text of tens of megabytes loads at once.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TextFace;

// Tests make the line layout's storage fail through this, to see that a change that fails
// leaves the box as it was. It is called with the number of line starts about to be stored.
using LayoutAllocationHook = void (*)(std::size_t count);
void SetLayoutAllocationHook(LayoutAllocationHook hook);

class MemoEditor : public QAbstractScrollArea {
 public:
  // `face` gives the character widths and the line height; it must outlive the editor.
  MemoEditor(QWidget* parent, const TextFace& face);

  void SetColors(QRgb background, QRgb text);
  // Replaces the whole text (ANSI bytes, CR LF line breaks, at most kMemoCapacity bytes): shown
  // from its first line, the caret at the start, nothing selected. All or nothing: when it
  // raises, the box keeps its text, layout, caret and view.
  void SetText(std::string text);
  const std::string& Text() const { return text_; }

  int FirstVisibleLine() const;
  // The width the lines are wrapped to: the viewport's less the margins.
  int WrapWidth() const;
  int LineCount() const { return static_cast<int>(lineStarts_.size()); }
  std::size_t CaretPosition() const { return caret_; }
  std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
  std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  // The byte offset where each wrapped line begins.
  const std::vector<std::uint32_t>& LineStarts() const { return lineStarts_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // Line layout.
  int TabEnd(int x) const;
  int Advance(int x, char c) const;
  std::size_t NextLineStart(std::string_view text, std::size_t start, int width) const;
  std::vector<std::uint32_t> LayOut(std::string_view text, int width) const;
  void LayOutAll();
  void LayOutAfterEdit(std::size_t at, std::size_t removed, std::size_t inserted);
  bool IsParagraphStart(std::size_t pos) const;
  std::size_t LineOf(std::size_t pos) const;
  std::size_t LineEnd(std::size_t line) const;
  bool EndsInSoftBreak(std::size_t line) const;
  int XOf(std::size_t lineStart, std::size_t pos) const;
  std::size_t PositionAtX(std::size_t line, int x) const;

  // Caret and selection.
  std::size_t CaretLine() const;
  QRect CaretRect() const;
  std::size_t PositionAt(QPoint point, bool* atLineEnd) const;
  void MoveCaret(std::size_t pos, bool extend, bool atLineEnd = false);
  void MoveCaretToLine(std::size_t line, bool extend);
  std::size_t PreviousPosition(std::size_t pos) const;
  std::size_t NextPosition(std::size_t pos) const;
  std::size_t PreviousWordStart(std::size_t pos) const;
  std::size_t NextWordStart(std::size_t pos) const;
  void SelectWordAt(std::size_t pos);
  bool HasSelection() const { return caret_ != anchor_; }

  // Editing.
  void Replace(std::size_t from, std::size_t to, std::string_view bytes);
  void ReplaceSelection(std::string_view bytes);
  void DeleteBackward();
  void DeleteForward();
  bool TypeText(const QString& text);
  void CopySelection() const;
  void Paste();
  bool HandleCommandKey(QKeyEvent* event);
  bool HandleMovementKey(QKeyEvent* event);

  // Scrolling and painting.
  int VisibleLines() const;
  void UpdateScrollRange();
  void ScrollToLine(std::size_t line);
  void EnsureCaretVisible();
  void RestartBlink();
  void Paint(const QRect& area);
  void DrawRun(QPainter& painter, std::size_t lineStart, std::size_t from, std::size_t to, int y,
               QRgb color) const;

  const TextFace& face_;
  std::array<int, 256> widths_{};  // per byte of the code page
  int lineHeight_ = 1;
  QRgb background_ = 0xFFFFFFFF, textColor_ = 0xFF000000;

  std::string text_;
  std::vector<std::uint32_t> lineStarts_{0};  // never empty: line 0 starts at 0
  int laidOutWidth_ = 0;

  std::size_t caret_ = 0, anchor_ = 0;
  bool caretAtLineEnd_ = false;  // at a soft break, shown at the end of the upper line
  int goalX_ = -1;               // the column Up and Down keep to, -1 when not moving so
  bool caretShown_ = true;       // the blink phase
  bool dragging_ = false;
  int wheelRemainder_ = 0;
  QBasicTimer blink_;
};
