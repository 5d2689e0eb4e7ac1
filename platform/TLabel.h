// A label: its caption drawn over whatever lies beneath, its box the size of its caption.
#pragma once

#include <string>

#include "Controls.h"

class TLabel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  const char* ClassName() const override { return "TLabel"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Transparent = false;
  TColor Color = clBtnFace;

  bool SetProperty(const LayoutProperty& p, const LayoutContext& context) override;
  void Loaded() override { AdjustSize(); }
  void Paint(QPainter& painter) override;

 private:
  // Takes the size of the caption, keeping the box's left and top.
  void AdjustSize();
  std::string caption_;
  std::u16string text_;
  bool loaded_ = false;
};
