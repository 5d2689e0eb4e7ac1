// When the X server goes away (every logout does this) the toolkit reports the broken connection
// and ends the process with exit(). Before that happens the program says so in one line, frees
// what holds toolkit resources while the toolkit still lives, and ends with status 1, so that
// the exit handlers never meet a half torn-down toolkit.
#pragma once

#include <string>

// From now on, a warning of the toolkit on the program's thread while the X connection is broken
// prints "<title>: the X display was lost", calls `release`, and ends the process with status 1.
void WatchForLostDisplay(const std::string& title, void (*release)());
// Gives the toolkit's messages back to the handler that had them before.
void StopWatchingForLostDisplay();
