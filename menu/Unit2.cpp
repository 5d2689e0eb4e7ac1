/*
 * Registers the About window's picture, two bevels and six labels by name; it has no handlers.
 */
#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* owner) : TForm(owner, "menu/Unit2.layout") {
  Publish("img1", img1);
  Publish("bvl1", bvl1);
  Publish("lbl1", lbl1);
  Publish("lbl2", lbl2);
  Publish("lbl3", lbl3);
  Publish("lbl4", lbl4);
  Publish("lbl5", lbl5);
  Publish("lbl6", lbl6);
  Publish("bvl2", bvl2);
}
