#include "proc_stats.h"

#include <fstream>
#include <sstream>

namespace xprobe {

long parse_vm_hwm_kb(const std::string& status_text) {
  std::istringstream lines(status_text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("VmHWM:", 0) != 0) continue;
    std::istringstream fields(line.substr(6));
    long kb = -1;
    std::string unit;
    if (fields >> kb >> unit && unit == "kB") return kb;
    return -1;
  }
  return -1;
}

long read_peak_rss_kb(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  if (!file) return -1;
  std::stringstream text;
  text << file.rdbuf();
  return parse_vm_hwm_kb(text.str());
}

std::optional<long long> parse_stat_cpu_ticks(const std::string& stat_text) {
  // "PID (COMM) STATE ...": COMM may hold blanks and parentheses, so fields count from the last
  // ')'. utime and stime are fields 14 and 15, the 12th and 13th after it.
  size_t close = stat_text.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat_text.substr(close + 1));
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) {
    if (!(fields >> field)) return std::nullopt;
  }
  long long utime = -1, stime = -1;
  if (!(fields >> utime >> stime) || utime < 0 || stime < 0) return std::nullopt;
  return utime + stime;
}

std::optional<long long> read_cpu_ticks(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!file || !std::getline(file, line)) return std::nullopt;
  return parse_stat_cpu_ticks(line);
}

}  // namespace xprobe
