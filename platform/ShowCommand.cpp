/*
 * Turns the show-command variable's text into a show command and takes the variable out of the
 * environment.
 */
#include "ShowCommand.h"

#include <cstdlib>
#include <cstring>

#include "WinTypes.h"

int ShowCommandFromText(const char* value) {
  if (!value) return SW_SHOWNORMAL;
  if (std::strcmp(value, "3") == 0) return SW_SHOWMAXIMIZED;
  if (std::strcmp(value, "7") == 0) return SW_SHOWMINNOACTIVE;
  return SW_SHOWNORMAL;
}

int TakeShowCommand() {
  int command = ShowCommandFromText(std::getenv(kShowCommandVariable));
  // Unsetting a name that was never set does nothing, so this needs no check.
  unsetenv(kShowCommandVariable);
  return command;
}
