/*
 * Maps a layout's class name, matched exactly and case included, to a new control of that class
 * with the given owner; any other name yields null.
 */
#include "ControlFactory.h"

#include "TBevel.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"

TControl* CreateControlOfClass(const std::string& className, TComponent* owner) {
  if (className == "TImage") return new TImage(owner);
  if (className == "TLabel") return new TLabel(owner);
  if (className == "TButton") return new TButton(owner);
  if (className == "TBevel") return new TBevel(owner);
  if (className == "TMemo") return new TMemo(owner);
  return nullptr;
}
