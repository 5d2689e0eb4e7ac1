// Controls that are windows of their own (push buttons, the text box): they lie above every
// graphic control and take the keyboard focus in tab order.
#pragma once

#include "Controls.h"

class QWidget;

class TWinControl : public TControl {
 public:
  using TControl::TControl;
  ~TWinControl() override;

  int TabOrder = 0;
  QWidget* Widget() const { return widget_; }
  bool Focused() const;
  void SetFocus();

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  bool SetProperty(const LayoutProperty& p, const LayoutContext& context) override;
  // Makes the control's window, once the layout has named all its properties.
  void Loaded() override;

 protected:
  virtual QWidget* CreateWidget(QWidget* parent) = 0;
  QWidget* widget_ = nullptr;
};
