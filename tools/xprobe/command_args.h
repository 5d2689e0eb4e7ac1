#pragma once

#include <string>
#include <vector>

namespace xprobe {

// The words after the subcommand; options are taken out as they are read so that what is left
// is the positional arguments.
class CommandArgs {
 public:
  explicit CommandArgs(std::vector<std::string> words) : words_(std::move(words)) {}

  // Removes "NAME VALUE" and returns VALUE, or `fallback` if NAME is absent.
  std::string take_option(const std::string& name, const std::string& fallback = "");
  // Removes "NAME V1 .. Vcount" and returns the values, or an empty list if NAME is absent.
  std::vector<std::string> take_values(const std::string& name, size_t count);
  double take_seconds(const std::string& name, double fallback);
  bool take_flag(const std::string& name);
  // Everything after "--", removed along with it.
  std::vector<std::string> take_command();

  const std::vector<std::string>& rest() const { return words_; }
  // Throws unless exactly `count` positional words remain and none looks like an option.
  void expect_count(size_t count, const std::string& usage) const;

 private:
  std::vector<std::string> words_;
};

double parse_number(const std::string& text, const std::string& what);
int parse_int(const std::string& text, const std::string& what);
// "2.5 s", for messages.
std::string format_seconds(double seconds);

}  // namespace xprobe
