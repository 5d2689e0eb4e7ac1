// The monitors of the desktop, as the window system reports them.
#pragma once

#include <vector>

#include "Classes.h"

// On X11 the RandR monitors, or the Xinerama heads where RandR reports one monitor or none (a
// server started with +xinerama reports its heads only there); elsewhere the toolkit's screens.
std::vector<TRect> DesktopMonitors();
