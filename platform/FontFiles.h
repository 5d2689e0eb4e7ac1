// The fonts compiled into the programs, looked up by face name and weight.
#pragma once

#include <string>

#include "Resources.h"
#include "TrueTypeFont.h"

// The font file for a face ("Tahoma", "Times New Roman") in regular or bold; raises EReadError
// when the face is not one of ours.
ResourceData FontFileData(const std::string& face, bool bold);
const TrueTypeFont& FontMetrics(const std::string& face, bool bold);
// Whether a face's bold file lacks bold outlines: the bold Tahoma that Debian ships carries the
// bold advance widths but the regular glyphs, so its bold is drawn by thickening those.
bool BoldNeedsThickening(const std::string& face);
