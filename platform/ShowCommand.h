// The show command that the program that started this one asked for (SW_SHOWMAXIMIZED...).
#pragma once

// The environment variable that carries the show command to a program we start.
constexpr const char* kShowCommandVariable = "SHOW_COMMAND";

// The show command a value of the variable stands for: exactly "3" is SW_SHOWMAXIMIZED and
// exactly "7" SW_SHOWMINNOACTIVE; anything else, and no value, is SW_SHOWNORMAL.
int ShowCommandFromText(const char* value);

// Reads the show command from the environment and removes it there: it was meant for this
// program, not for the ones it starts.
int TakeShowCommand();
