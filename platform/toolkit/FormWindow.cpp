#include "toolkit/FormWindow.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>

#include "MonitorPlacement.h"
#include "TForm.h"
#include "toolkit/DesktopMonitors.h"
#include "toolkit/EventGuard.h"

namespace {

int ButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::MiddleButton:
      return 2;
    case Qt::RightButton:
      return 3;
    default:
      return 0;
  }
}

QMargins FrameMargins(const QWidget* window) {
  const QRect f = window->frameGeometry(), g = window->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

TRect Rect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

FormWindow::FormWindow(TForm* form) : form_(form) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the form paints every pixel itself
  setMouseTracking(true);
}

void FormWindow::paintEvent(QPaintEvent* event) {
  GuardPaint(this, [&] {
    QPainter painter(this);
    QRect r = event->rect();
    form_->PaintControls(painter, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  });
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  GuardEvent([&] {
    QPoint p = event->position().toPoint();
    form_->MouseDown(ButtonNumber(event->button()), p.x(), p.y(), false);
  });
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  GuardEvent([&] {
    QPoint p = event->position().toPoint();
    form_->MouseDown(ButtonNumber(event->button()), p.x(), p.y(), true);
  });
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  GuardEvent([&] {
    QPoint p = event->position().toPoint();
    form_->MouseUp(ButtonNumber(event->button()), p.x(), p.y());
    UpdateCursor(p.x(), p.y());
  });
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() != Qt::NoButton) return;  // the cursor stays while a button is held
  GuardEvent([&] {
    QPoint p = event->position().toPoint();
    UpdateCursor(p.x(), p.y());
  });
}

void FormWindow::UpdateCursor(int x, int y) {
  int cursor = form_->CursorAt(x, y);
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (cursor == crHandPoint)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window system's close request: the form decides; the toolkit neither hides nor frees.
  event->ignore();
  GuardEvent([&] { form_->CloseRequested(); });
}

void FormWindow::hideEvent(QHideEvent* event) {
  hiddenFrame_ = frameGeometry();  // still known: the window system has not yet answered
  hiddenMargins_ = FrameMargins(this);
  QWidget::hideEvent(event);
}

void FormWindow::MoveToMonitorOf(const QWidget* active) {
  // Never shown yet, the window stands at its layout's place and takes the active window's
  // frame, the same frame as its own.
  const QMargins margins = hiddenFrame_ ? hiddenMargins_ : FrameMargins(active);
  const QRect frame = hiddenFrame_.value_or(QRect(pos(), size().grownBy(margins)));
  const TRect placed =
      PlaceOnActiveWindowMonitor(DesktopMonitors(), Rect(frame), Rect(active->frameGeometry()));
  if (placed.Left == frame.left() && placed.Top == frame.top()) return;
  // The place of the window inside the frame: the same whether the window system's window is
  // made yet or not.
  setGeometry(placed.Left + margins.left(), placed.Top + margins.top(), width(), height());
}
