// The toolkit's font for one of ours, drawn from the fonts compiled into the program.
#pragma once

#include <QFont>

#include "Controls.h"

QFont ToolkitFont(const TFont& font);
// Forgets the registered families; called while the toolkit is still alive.
void ReleaseToolkitFonts();
