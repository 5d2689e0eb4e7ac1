// How a picture control sizes its picture: never enlarged, scaled down keeping the aspect
// ratio, from the box's top-left corner.
#pragma once

#include "Classes.h"

// The drawn size of a w x h picture in a W x H box. The ratio is rounded to double precision and
// the quotients are evaluated in extended precision, then truncated, so 1600x960 into 800x480
// gives 800x479.
TSize ProportionalFit(int w, int h, int W, int H);
