/*
 * Starts a command as the leader of its own process group, with stdin on /dev/null and stdout
 * joined to stderr, and learns of a failed exec through an errno sent over a close-on-exec pipe.
 * Exit is awaited through a pidfd polled against a deadline. The signal handlers set by the
 * constructor and the destructor both kill the whole group, so an interrupted or abandoned run
 * leaves no processes behind.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "probe_error.h"

namespace xprobe {
namespace {

// The group to end if we are interrupted: a benchmark stopped with ^C or a closed pipe must not
// leave windows behind.
volatile sig_atomic_t running_group = 0;

// Kills the group, then restores the default action and raises the signal again, so the process
// still ends by that signal.
void end_group_and_die(int signal_number) {
  if (running_group > 0) kill(-running_group, SIGKILL);
  ::signal(signal_number, SIG_DFL);
  raise(signal_number);
}

void end_group_on_interrupt(pid_t group) {
  running_group = group;
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
    ::signal(signal_number, end_group_and_die);
}

// Ignored signals and the blocked mask both survive exec, so the child resets them before running
// the command.
[[noreturn]] void exec_in_child(const std::vector<std::string>& argv, int report_fd) {
  setpgid(0, 0);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(signal_number, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  int null_fd = open("/dev/null", O_RDONLY);
  if (null_fd >= 0) dup2(null_fd, STDIN_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  int err = errno;
  // Reaching here means execvp failed; _exit skips the atexit handlers and stdio buffers copied
  // from the parent.
  ssize_t ignored = write(report_fd, &err, sizeof err);
  (void)ignored;
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
  if (argv.empty()) throw UsageError("no command given after --");
  // The pipe closes on a successful exec; an errno written into it means exec failed.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) throw ProbeError("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw ProbeError("fork failed");
  if (pid_ == 0) exec_in_child(argv, report[1]);
  setpgid(pid_, pid_);  // also here, so the group exists before we might signal it
  end_group_on_interrupt(pid_);
  close(report[1]);
  int exec_errno = 0;
  // Reads 0 bytes once a successful exec closes the write end; a whole int means exec failed. The
  // failed child is reaped before throwing, since a throwing constructor never runs the
  // destructor.
  ssize_t got = read(report[0], &exec_errno, sizeof exec_errno);
  close(report[0]);
  if (got == sizeof exec_errno) {
    waitpid(pid_, &status_, 0);
    reaped_ = true;
    throw ProbeError("cannot run " + argv[0] + ": " + strerror(exec_errno));
  }
  // The pidfd turns readable when the child exits, which lets wait_exit poll with a timeout
  // instead of blocking in waitpid.
  exit_fd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
  if (exit_fd_ < 0) {
    kill_group();
    throw ProbeError("pidfd_open failed");
  }
}

ChildProcess::~ChildProcess() {
  if (!reaped_ && pid_ > 0) kill_group();
  if (exit_fd_ >= 0) close(exit_fd_);
}

bool ChildProcess::wait_exit(const Deadline& deadline) {
  if (reaped_) return true;
  pollfd fd{exit_fd_, POLLIN, 0};
  while (poll(&fd, 1, deadline.poll_timeout()) == 0) {
    if (deadline.passed()) return false;
  }
  if (waitpid(pid_, &status_, 0) == pid_) reaped_ = true;
  return reaped_;
}

void ChildProcess::kill_group() {
  // A negative pid signals the whole group, so any processes the command started are killed as
  // well.
  kill(-pid_, SIGKILL);
  if (!reaped_ && waitpid(pid_, &status_, 0) == pid_) reaped_ = true;
}

std::string ChildProcess::exit_description() const {
  if (WIFEXITED(status_)) return "exited with status " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_)) return "was killed by signal " + std::to_string(WTERMSIG(status_));
  return "stopped";
}

}  // namespace xprobe
