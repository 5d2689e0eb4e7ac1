#include "ChildReaper.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

#include "WorkerThread.h"

namespace {

struct Child {
  pid_t pid;
  int descriptor;  // becomes readable when the child ends; -1 when none could be had
};

// The children not yet collected, and the one watcher thread while any is left.
struct Watch {
  std::mutex lock;
  std::vector<Child> children;
  bool watching = false;
  int wake = -1;  // an event counter that tells the watcher of a new child
};

Watch& TheWatch() {
  static Watch* watch = new Watch;  // the watcher may outlive static destruction
  return *watch;
}

int OpenProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

// Collects whichever children have ended; the lock is held.
void CollectEnded(Watch& w) {
  std::vector<Child> left;
  for (const Child& c : w.children) {
    pid_t r;
    do r = waitpid(c.pid, nullptr, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0) {
      left.push_back(c);
    } else if (c.descriptor >= 0) {
      close(c.descriptor);  // collected (or no longer ours to collect)
    }
  }
  w.children = std::move(left);
}

void WatchChildren() {
  Watch& w = TheWatch();
  std::vector<pollfd> waitingOn;
  for (;;) {
    int timeout = -1;
    int wake = -1;
    {
      std::lock_guard<std::mutex> guard(w.lock);
      CollectEnded(w);
      if (w.children.empty()) {
        w.watching = false;
        return;
      }
      waitingOn.clear();
      wake = w.wake;
      if (wake >= 0)
        waitingOn.push_back({wake, POLLIN, 0});
      else
        timeout = 1000;
      for (const Child& c : w.children) {
        if (c.descriptor >= 0)
          waitingOn.push_back({c.descriptor, POLLIN, 0});
        else
          timeout = 1000;  // nothing to wait on: look again each second
      }
    }
    poll(waitingOn.data(), waitingOn.size(), timeout);
    if (wake >= 0 && waitingOn[0].revents) {
      eventfd_t count;
      eventfd_read(wake, &count);
    }
  }
}

}  // namespace

void CollectEndedChildren() {
  Watch& w = TheWatch();
  std::lock_guard<std::mutex> guard(w.lock);
  if (!w.watching) CollectEnded(w);  // a watcher collects its own, and polls their descriptors
}

void CollectWhenEnded(pid_t child) {
  Watch& w = TheWatch();
  std::lock_guard<std::mutex> guard(w.lock);
  w.children.push_back({child, OpenProcessDescriptor(child)});
  if (w.wake < 0) w.wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (w.watching) {
    if (w.wake >= 0) eventfd_write(w.wake, 1);
    return;
  }
  CollectEnded(w);  // those left from a time without a watcher
  if (w.children.empty()) return;
  w.watching = StartWorkerThread(WatchChildren);
}
