// The application title, formed from the program's own file name.
#pragma once

#include <string>

// The file name after the last '/', cut at its first period; every letter after the first
// character lower-cased as the ANSI code page lower-cases it (Latin and Cyrillic capitals alike),
// the first character and every other character kept as the name shows them.
std::string ApplicationTitleFromPath(const std::string& path);
