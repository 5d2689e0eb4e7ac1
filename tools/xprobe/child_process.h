#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "clock.h"

namespace xprobe {

// A launched program in a process group of its own, so it and its helpers can be ended together.
class ChildProcess {
 public:
  // Stdin comes from /dev/null; stdout goes to our stderr so our own stdout stays one line.
  explicit ChildProcess(const std::vector<std::string>& argv);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Becomes readable when the child exits.
  int exit_fd() const { return exit_fd_; }
  // Waits for the exit and reaps; false if the deadline passed first.
  bool wait_exit(const Deadline& deadline);
  // SIGKILL to whatever is left of the group, then reaps the child.
  void kill_group();
  // "exited with status 3" / "was killed by signal 9"; only after wait_exit returned true.
  std::string exit_description() const;

 private:
  pid_t pid_ = -1;
  int exit_fd_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

}  // namespace xprobe
