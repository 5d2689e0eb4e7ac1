// An environment variable set, or with no value set aside, for a while only.
#pragma once

#include <string>

// Sets `name` to `value` (or unsets it when `value` is null) and gives it back its old value,
// or none, at the end of the scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};
