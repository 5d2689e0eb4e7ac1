#include "x_display.h"

#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "probe_error.h"

namespace xprobe {
namespace {

unsigned long error_count = 0;

int count_error(Display*, XErrorEvent*) {
  ++error_count;
  return 0;
}

int connection_lost(Display*) {
  // Xlib exits after this handler returns; keep to the one-line contract.
  fputs("xprobe: lost the connection to the X server\n", stderr);
  std::_Exit(1);
}

}  // namespace

XDisplay::XDisplay() : display_(XOpenDisplay(nullptr)) {
  if (!display_) {
    const char* name = getenv("DISPLAY");
    throw ProbeError(std::string("cannot open display ") + (name ? name : "(DISPLAY is not set)"));
  }
  XSetErrorHandler(count_error);
  XSetIOErrorHandler(connection_lost);
  // Programs we launch must not inherit our connection.
  fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
}

XDisplay::~XDisplay() {
  XCloseDisplay(display_);
}

Atom XDisplay::atom(const std::string& name) {
  auto found = atoms_.find(name);
  if (found != atoms_.end()) return found->second;
  Atom value = XInternAtom(display_, name.c_str(), False);
  atoms_.emplace(name, value);
  return value;
}

unsigned long XDisplay::errors() const {
  return error_count;
}

bool XDisplay::failed_since(unsigned long mark) {
  XSync(display_, False);
  return error_count != mark;
}

XDisplay::Wake XDisplay::wait(const Deadline& deadline, int other_fd) {
  for (;;) {
    if (XPending(display_) > 0) return Wake::Event;
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {other_fd, POLLIN, 0}};
    int ready = poll(fds, other_fd >= 0 ? 2 : 1, deadline.poll_timeout());
    if (ready < 0 && errno != EINTR) throw ProbeError("poll failed on the X connection");
    if (other_fd >= 0 && (fds[1].revents & POLLIN)) return Wake::OtherFd;
    // Readable may mean only a reply or error arrived; XPending above sorts that out.
    if (ready == 0 && deadline.passed()) return Wake::Timeout;
  }
}

Window parse_window_id(const std::string& text) {
  bool hex = text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0;
  std::string digits = hex ? text.substr(2) : text;
  // strtoul alone would take "-3", and read "010" as octal.
  bool well_formed = !digits.empty() && std::all_of(digits.begin(), digits.end(), [hex](char c) {
    return hex ? std::isxdigit(static_cast<unsigned char>(c))
               : std::isdigit(static_cast<unsigned char>(c));
  });
  errno = 0;
  unsigned long value = well_formed ? strtoul(digits.c_str(), nullptr, hex ? 16 : 10) : 0;
  if (value == 0 || errno != 0) throw UsageError("not a window id: " + text);
  return static_cast<Window>(value);
}

}  // namespace xprobe
