// Where the running program stands: its own file and its working directory.
#pragma once

#include <string>

// The running program's own file, as the system reports it ("" when it cannot say).
std::string ModuleFileName();

// The working directory, however long ("" when it has none that can be named, for example
// when it was removed).
std::string CurrentDirectory();
