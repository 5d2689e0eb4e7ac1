// The About window: who made the package and how to reach them.
#pragma once

#include "TBevel.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* owner);
  const char* ClassName() const override { return "TForm2"; }

  TImage* img1 = nullptr;
  TBevel* bvl1 = nullptr;
  TLabel* lbl1 = nullptr;
  TLabel* lbl2 = nullptr;
  TLabel* lbl3 = nullptr;
  TLabel* lbl4 = nullptr;
  TLabel* lbl5 = nullptr;
  TLabel* lbl6 = nullptr;
  TBevel* bvl2 = nullptr;
};

extern TForm2* Form2;
