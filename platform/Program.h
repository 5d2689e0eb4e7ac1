// The frame around a program block: prepares the class library, runs the block, and shows the
// system-level error box for an exception that escapes it.
#pragma once

#include <functional>

// Returns the process exit code: 0 after a normal end, 1 after the system-level error box or
// when there is no display to show windows on.
int RunProgram(const std::function<void()>& programBlock);
