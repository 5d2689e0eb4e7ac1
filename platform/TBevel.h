// A bevel: a lowered box outline, one pixel wide.
#pragma once

#include "Controls.h"

class TBevel : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  const char* ClassName() const override { return "TBevel"; }
  void Paint(QPainter& painter) override;
};
