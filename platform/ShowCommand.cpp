#include "ShowCommand.h"

#include <cstdlib>

#include "WinTypes.h"

int TakeShowCommand() {
  const char* value = std::getenv(kShowCommandVariable);
  int command = value ? std::atoi(value) : SW_SHOWDEFAULT;
  unsetenv(kShowCommandVariable);
  return command;
}
