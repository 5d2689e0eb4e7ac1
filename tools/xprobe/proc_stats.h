#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace xprobe {

// VmHWM (peak resident memory) from /proc/PID/status in kB, or -1 if the process is gone.
long read_peak_rss_kb(pid_t pid);
// The VmHWM line's value from the text of a /proc status file, or -1.
long parse_vm_hwm_kb(const std::string& status_text);

// utime + stime, in clock ticks, from the text of /proc/PID/stat (all threads of the process);
// nullopt if the text is not such a line.
std::optional<long long> parse_stat_cpu_ticks(const std::string& stat_text);
// The same read from /proc; nullopt once the process is gone.
std::optional<long long> read_cpu_ticks(pid_t pid);

}  // namespace xprobe
