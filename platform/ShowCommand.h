// The show command that the program that started this one asked for (SW_SHOWMAXIMIZED...).
#pragma once

// The environment variable that carries the show command to a program we start.
constexpr const char* kShowCommandVariable = "SHOW_COMMAND";

// Reads the show command from the environment and removes it there: it was meant for this
// program, not for the ones it starts.
int TakeShowCommand();
