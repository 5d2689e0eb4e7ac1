// The toolkit's icon for one of our pictures.
#pragma once

#include <QIcon>

#include "Bitmap.h"

QIcon ToolkitIcon(const TBitmap& picture);
