/*
 * Mirrors the control's bounds, visibility and focus onto its toolkit widget, which exists only
 * after Loaded. Until then the setters change just the base control's fields, Focused reports
 * false and SetFocus does nothing. Loaded makes the widget under the parent's window and copies
 * the stored geometry, visibility and enabled state onto it.
 */
#include "TWinControl.h"

#include <QWidget>

#include "TForm.h"

TWinControl::~TWinControl() {
  delete widget_;
}

bool TWinControl::Focused() const {
  return widget_ && widget_->hasFocus();
}

void TWinControl::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  // Only what the change uncovers is painted again, by the toolkit.
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}

void TWinControl::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  if (widget_) widget_->setVisible(visible);
}

bool TWinControl::SetProperty(const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "TabOrder")
    TabOrder = context.Number(p);
  else
    return TControl::SetProperty(p, context);
  return true;
}

void TWinControl::Loaded() {
  // A parent with a window is required here.
  widget_ = CreateWidget(Parent()->Window());
  widget_->setGeometry(left_, top_, width_, height_);
  widget_->setVisible(visible_);
  widget_->setEnabled(enabled_);
}
