/*
 * Raises the soft limit on open files to the hard limit, then checks the result against
 * kFewestOpenFiles, printing one line to standard error when it is too low.
 */
#include "DescriptorLimit.h"

#include <sys/resource.h>

#include <cstdio>

bool EnoughOpenFiles(const std::string& title) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return true;  // nothing known to be wrong
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    // A refused raise keeps the old soft limit, which is then judged as it is.
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= static_cast<rlim_t>(kFewestOpenFiles))
    return true;
  std::fprintf(stderr,
               "%s: only %llu files may be open at once (ulimit -n); the programs need %ld\n",
               title.c_str(), static_cast<unsigned long long>(limit.rlim_cur), kFewestOpenFiles);
  return false;
}
