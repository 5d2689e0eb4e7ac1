// The program icon: one 32x32 image in 16 colours, compiled into every program.
#pragma once

#include <cstddef>

#include "Bitmap.h"

class QIcon;

// Decodes the first image of a Windows icon file with 4 bits per pixel (the AND mask makes
// pixels transparent, 0x00000000); raises EInvalidGraphic for anything else.
TBitmap DecodeIcon(const unsigned char* data, std::size_t size);

// The icon as the windows of the program show it.
QIcon ProgramIcon();
