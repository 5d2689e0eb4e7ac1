// Creates a control of a layout's class by its name.
#pragma once

#include <string>

class TComponent;
class TControl;

// A new control of that class owned by `owner`, or null for a class that layouts cannot name.
TControl* CreateControlOfClass(const std::string& className, TComponent* owner);
