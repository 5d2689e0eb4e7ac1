// The limit on the files a program may hold open at once.
#pragma once

#include <string>

// The fewest open files the programs need: the X connection, the toolkit's wake-up descriptors,
// the session bus, a file being read, a started program being watched, with room to spare.
constexpr long kFewestOpenFiles = 32;

// Raises the limit on open files to the most the system allows this process, as desktop
// programs do. True when it allows at least kFewestOpenFiles; otherwise prints one line saying
// so, naming the program by `title`.
bool EnoughOpenFiles(const std::string& title);
