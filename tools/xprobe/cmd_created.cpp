// xprobe created: report every window made on the display from the moment it says "ready".
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "commands.h"
#include "probe_error.h"
#include "x_display.h"

namespace xprobe {
namespace {

int wake_pipe[2] = {-1, -1};
volatile std::sig_atomic_t ending = 0;

void on_signal(int signal) {
  if (signal != SIGUSR1) ending = 1;
  char byte = 0;
  (void)!write(wake_pipe[1], &byte, 1);
}

void print_created(XDisplay& x) {
  while (XPending(x.get()) > 0) {
    XEvent event;
    XNextEvent(x.get(), &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == x.root()) {
      printf("%lu\n", event.xcreatewindow.window);
    }
  }
  fflush(stdout);
}

}  // namespace

int run_created(CommandArgs& args) {
  double timeout_s = args.take_seconds("--timeout", 60.0);
  args.expect_count(0, "xprobe created [--timeout S]");
  XDisplay x;
  if (pipe2(wake_pipe, O_CLOEXEC | O_NONBLOCK) != 0) throw ProbeError("cannot make a pipe");
  struct sigaction action {};
  action.sa_handler = on_signal;
  for (int signal : {SIGUSR1, SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
  // A program's first window is a child of the root, so a program that makes any window shows
  // here. Once the server has the selection (the sync), no window made later goes unseen.
  XSelectInput(x.get(), x.root(), SubstructureNotifyMask);
  XSync(x.get(), False);
  printf("ready\n");
  fflush(stdout);
  Deadline deadline(timeout_s);
  for (;;) {
    XDisplay::Wake wake = x.wait(deadline, wake_pipe[0]);
    if (wake == XDisplay::Wake::Timeout) return 0;
    print_created(x);
    if (wake != XDisplay::Wake::OtherFd) continue;
    char drained[16];
    while (read(wake_pipe[0], drained, sizeof drained) > 0) {
    }
    // The server sends the windows made before the signal ahead of the answer to the sync.
    XSync(x.get(), False);
    print_created(x);
    printf("seen\n");
    fflush(stdout);
    if (ending) return 0;
  }
}

}  // namespace xprobe
