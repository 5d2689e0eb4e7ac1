#pragma once

#include <QPainterPath>

// Outlines of the small pictures on the menu's tabs, in unit coordinates: each lies along the
// x axis from -1 to 1 (the gear within the unit circle), to be placed with a QTransform.
namespace glyphs {

QPainterPath wrench();
QPainterPath screwdriver();
QPainterPath screwdriverHandle();  // the part of the screwdriver drawn darker
QPainterPath gear(int teeth);

}  // namespace glyphs
