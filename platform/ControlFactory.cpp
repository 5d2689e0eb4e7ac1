#include "ControlFactory.h"

#include "TImage.h"

TControl* CreateControlOfClass(const std::string& className, TComponent* owner) {
  if (className == "TImage") return new TImage(owner);
  return nullptr;
}
