// The fonts compiled into the programs, looked up by face name and weight.
#pragma once

#include <string>

#include "Resources.h"
#include "TrueTypeFont.h"

// The font file for a face ("Tahoma", "Times New Roman") in regular or bold; raises EReadError
// when the face is not one of ours.
ResourceData FontFileData(const std::string& face, bool bold);
const TrueTypeFont& FontMetrics(const std::string& face, bool bold);
