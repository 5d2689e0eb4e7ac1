// Colours as the screen shows them.
#pragma once

#include <cstdint>

#include "Classes.h"

// Converts a colour to 0xRRGGBB, looking system colours up in the desktop's colour scheme.
std::uint32_t ColorToRGB(TColor color);
