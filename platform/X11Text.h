// Texts for the X window system's older text properties (WM_NAME, WM_ICON_NAME), which hold
// Latin-1 or the ISO 2022 Compound Text of the X Consortium rather than UTF-8.
#pragma once

#include <string>
#include <string_view>

struct X11Text {
  bool compound = false;  // false: type STRING (Latin-1); true: type COMPOUND_TEXT
  std::string bytes;
};

// A UTF-8 text as STRING when Latin-1 holds it, else as COMPOUND_TEXT: Latin-1 and Cyrillic
// (ISO 8859-5) characters in their own segments, anything else in a UTF-8 segment. Control
// characters other than tab and newline, and bytes that are no UTF-8, become '?'.
X11Text X11TextFromUtf8(std::string_view utf8);
