#include "toolkit/FormWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "TForm.h"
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
