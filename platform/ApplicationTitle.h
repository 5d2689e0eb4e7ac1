// The application title, formed from the program's own file name.
#pragma once

#include <string>

// The file name after the last '/', cut at its first period; ASCII letters after the first
// character lower-cased, every other character kept as the name shows it.
std::string ApplicationTitleFromPath(const std::string& path);

// The running program's own file, as the system reports it.
std::string ModuleFileName();
