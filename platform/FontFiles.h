// The fonts compiled into the programs, looked up by face name and weight.
#pragma once

#include <string>
#include <vector>

#include "Resources.h"
#include "TrueTypeFont.h"

// A compiled-in font file and its tables.
struct FontFile {
  ResourceData data;
  const TrueTypeFont* font = nullptr;
};

// The file whose advances and line metrics lay a face ("Tahoma", "Times New Roman") out, in
// regular or bold; raises EReadError when the face is not one of ours.
ResourceData FontFileData(const std::string& face, bool bold);
const TrueTypeFont& FontMetrics(const std::string& face, bool bold);

// The files whose outlines draw a face's letters, first choice first: a letter is drawn from the
// first that has it. The bold Tahoma that Debian ships holds the regular outlines in the bold
// advances, so its letters come from a real bold face of the same proportions; and Tahoma lacks
// ten letters of the code page (Ђ Љ Њ Ћ Џ and their small forms), which the matching face of
// that family draws.
std::vector<FontFile> LetterShapes(const std::string& face, bool bold);
