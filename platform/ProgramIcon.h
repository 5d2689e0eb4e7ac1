// The program icon: one 32x32 image in 16 colours, compiled into every program.
#pragma once

#include "Bitmap.h"

TBitmap ProgramIcon();
