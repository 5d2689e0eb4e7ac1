/*
 * Saves a variable's value, with had_ telling an empty value from none, and the destructor brings
 * exactly that back.
 */
#include "ScopedVariable.h"

#include <cstdlib>

ScopedVariable::ScopedVariable(const char* name, const char* value) : name_(name) {
  const char* old = std::getenv(name);
  if (old) old_ = old;
  had_ = old != nullptr;
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

ScopedVariable::~ScopedVariable() {
  if (had_)
    setenv(name_, old_.c_str(), 1);
  else
    unsetenv(name_);
}
