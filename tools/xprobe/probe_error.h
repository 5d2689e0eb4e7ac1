#pragma once

#include <stdexcept>
#include <string>

namespace xprobe {

// Carries the one line printed on stderr before a non-zero exit.
class ProbeError : public std::runtime_error {
 public:
  explicit ProbeError(const std::string& what) : std::runtime_error(what) {}
};

// Bad command line: exits 2 instead of 1 so scripts can tell misuse from a failed probe.
class UsageError : public ProbeError {
 public:
  explicit UsageError(const std::string& what) : ProbeError(what) {}
};

}  // namespace xprobe
