// Built into the test programs under the sanitizers: the options they run with, whichever way
// they are started, handed on to the programs they start. Leaks that are the system libraries'
// own are not ours to report.
#include <cstdlib>

namespace {
const char* const kLeakOptions = "suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0";
const char* const kUndefinedOptions = "halt_on_error=1:print_stacktrace=1";
const bool kHandedOn = [] {
  setenv("LSAN_OPTIONS", kLeakOptions, 0);
  setenv("UBSAN_OPTIONS", kUndefinedOptions, 0);
  return true;
}();
}  // namespace

extern "C" const char* __lsan_default_options() {
  return kLeakOptions;
}
extern "C" const char* __ubsan_default_options() {
  return kUndefinedOptions;
}
