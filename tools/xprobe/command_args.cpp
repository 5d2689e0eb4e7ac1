/*
 * Implements the CommandArgs helpers that pull options out of a subcommand's word list, along with
 * the free parsing and formatting helpers used for messages. Each take_* call searches the
 * remaining words for an option name and erases what it consumes. A command handler therefore
 * takes every option and the "--" command first, then calls expect_count on what remains. Bad
 * input is reported by throwing UsageError, which names the option and the offending text.
 */
#include "command_args.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "probe_error.h"

namespace xprobe {

std::string CommandArgs::take_option(const std::string& name, const std::string& fallback) {
  // Only the first occurrence is taken. A repeated option stays in the word list, where
  // expect_count later reports it as an unknown option.
  auto it = std::find(words_.begin(), words_.end(), name);
  if (it == words_.end()) return fallback;
  if (it + 1 == words_.end()) throw UsageError(name + " needs a value");
  std::string value = *(it + 1);
  words_.erase(it, it + 2);
  return value;
}

std::vector<std::string> CommandArgs::take_values(const std::string& name, size_t count) {
  auto it = std::find(words_.begin(), words_.end(), name);
  if (it == words_.end()) return {};
  // Fewer than `count` words follow the name. For example, with ["--region","1","2","3","4"] and
  // count 4, end minus it is 5, which is more than 4, so the call succeeds.
  if (static_cast<size_t>(words_.end() - it) <= count) {
    throw UsageError(name + " needs " + std::to_string(count) + " values");
  }
  std::vector<std::string> values(it + 1, it + 1 + static_cast<std::ptrdiff_t>(count));
  words_.erase(it, it + 1 + static_cast<std::ptrdiff_t>(count));
  return values;
}

double CommandArgs::take_seconds(const std::string& name, double fallback) {
  std::string text = take_option(name);
  // An option given with an empty value also returns the fallback, since the text is empty either
  // way.
  if (text.empty()) return fallback;
  double seconds = parse_number(text, name);
  if (seconds <= 0) throw UsageError(name + " must be positive: " + text);
  return seconds;
}

bool CommandArgs::take_flag(const std::string& name) {
  auto it = std::find(words_.begin(), words_.end(), name);
  if (it == words_.end()) return false;
  words_.erase(it);
  return true;
}

std::vector<std::string> CommandArgs::take_command() {
  auto it = std::find(words_.begin(), words_.end(), "--");
  if (it == words_.end()) return {};
  std::vector<std::string> command(it + 1, words_.end());
  words_.erase(it, words_.end());
  return command;
}

void CommandArgs::expect_count(size_t count, const std::string& usage) const {
  for (const auto& word : words_) {
    // A dash followed by a digit, as in "-5", is a negative number rather than an option. A lone
    // "-" is also let through.
    if (word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1]))) {
      throw UsageError("unknown option " + word + "; usage: " + usage);
    }
  }
  if (words_.size() != count) throw UsageError("usage: " + usage);
}

double parse_number(const std::string& text, const std::string& what) {
  char* end = nullptr;
  errno = 0;
  double value = strtod(text.c_str(), &end);
  // The empty check is needed because strtod on "" leaves end at the terminator and would pass.
  // ERANGE and infinite or NaN results are rejected along with trailing text.
  if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value)) {
    throw UsageError(what + " is not a number: " + text);
  }
  return value;
}

int parse_int(const std::string& text, const std::string& what) {
  char* end = nullptr;
  errno = 0;
  long value = strtol(text.c_str(), &end, 10);
  // The ±100000 bound keeps the later cast to int from losing bits. Only base 10 is accepted.
  if (text.empty() || *end != '\0' || errno != 0 || value < -100000 || value > 100000) {
    throw UsageError(what + " is not a whole number: " + text);
  }
  return static_cast<int>(value);
}

std::string format_seconds(double seconds) {
  char text[32];
  // %g drops trailing zeros, so 2.5 gives "2.5 s" and 60 gives "60 s".
  snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

}  // namespace xprobe
