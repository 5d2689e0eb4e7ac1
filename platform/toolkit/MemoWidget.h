// The widget of the multi-line text box: paints its MemoText, feeds it keys and the mouse, owns
// the scroll bar and the caret's blink. Whatever needs no window lives in the MemoText.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QRect>
#include <QRgb>
#include <cstddef>
#include <string>

#include "MemoText.h"

class TextFace;

class MemoWidget : public QAbstractScrollArea {
 public:
  // `face` gives the character widths and the line height; it must outlive the widget.
  MemoWidget(QWidget* parent, const TextFace& face);

  void SetColors(QRgb background, QRgb text);
  // Replaces the whole text (ANSI bytes, CR LF line breaks, at most kMemoCapacity bytes): shown
  // from its first line, the caret at the start, nothing selected. All or nothing: when it
  // raises, the box keeps its text, layout, caret and view.
  void SetText(std::string text);
  const std::string& Text() const { return text_.Text(); }
  const MemoText& Model() const { return text_; }

  int FirstVisibleLine() const;
  // The width the lines are wrapped to: the viewport's less the margins.
  int WrapWidth() const;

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
  // After the model has changed: the view follows the caret, the caret shows at once.
  void CaretMoved();
  void Edited(MemoText::Edit edit);

  bool HandleCommandKey(QKeyEvent* event);
  bool HandleMovementKey(QKeyEvent* event);
  QRect CaretRect() const;
  std::size_t PositionAt(QPoint point, bool* atLineEnd) const;

  int VisibleLines() const;
  void UpdateScrollRange();
  void ScrollToLine(std::size_t line);
  void EnsureCaretVisible();
  void RestartBlink();
  void Paint(const QRect& area);
  void DrawRun(QPainter& painter, std::size_t lineStart, std::size_t from, std::size_t to, int y,
               QRgb color) const;

  const TextFace& face_;
  int lineHeight_ = 1;
  QRgb background_ = 0xFFFFFFFF, textColor_ = 0xFF000000;
  MemoText text_;

  bool caretShown_ = true;  // the blink phase
  bool dragging_ = false;
  int wheelRemainder_ = 0;
  QBasicTimer blink_;
};
