// A push button: the platform's standard button with its caption in the layout's font.
#pragma once

#include <string>

#include "TWinControl.h"

class TButton : public TWinControl {
 public:
  using TWinControl::TWinControl;
  const char* ClassName() const override { return "TButton"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  void Click();

  bool SetProperty(const LayoutProperty& p, const LayoutContext& context) override;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  std::string caption_;
};
