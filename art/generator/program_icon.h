#pragma once

#include "ico_writer.h"

// The program icon: a yellow padlock with a steel shackle, in the 16 standard colours.
Icon16 paintProgramIcon();
