// The About window: who made the package and how to reach them.
#pragma once

#include "TForm.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* owner);
  const char* ClassName() const override { return "TForm2"; }
};

extern TForm2* Form2;
