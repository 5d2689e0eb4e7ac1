#include "ReadOnlySharing.h"

#include <fcntl.h>

#include <cerrno>
#include <csignal>

namespace {

// A program that opens the file for writing while the lease is held breaks it, and the kernel
// tells the lease's owner with a signal: SIGIO by default, which would end this program. SIGURG
// is ignored unless handled, and nothing here handles it.
constexpr int kLeaseBreakSignal = SIGURG;

// Takes a read lease. Returns 0, or the reason it was refused: EAGAIN when the file is open for
// writing somewhere; EACCES when it is another user's; EINVAL or the like where leases are not
// to be had.
int TakeReadLease(int fd) {
  fcntl(fd, F_SETSIG, kLeaseBreakSignal);
  if (fcntl(fd, F_SETLEASE, F_RDLCK) != 0) return errno;
  // Taking the lease made this program the descriptor's owner; with no owner, a break signals
  // no one at all.
  fcntl(fd, F_SETOWN, 0);
  return 0;
}

// A shared lock over the whole file, owned by this open file: it conflicts with a write lock of
// any other program, POSIX or open-file-description, and goes away with the descriptor.
// Returns false only when another program holds a write lock; a file system without locks
// is read unlocked.
bool LockForReading(int fd) {
  struct flock lock {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  if (fcntl(fd, F_OFD_SETLK, &lock) == 0) return true;
  return errno != EAGAIN && errno != EACCES;
}

}  // namespace

ReadOnlySharing::ReadOnlySharing(int fd) : fd_(fd) {
  int refused = TakeReadLease(fd);
  if (refused == EAGAIN) {
    granted_ = false;
    return;
  }
  leased_ = refused == 0;
  granted_ = LockForReading(fd);
}

ReadOnlySharing::~ReadOnlySharing() {
  if (leased_) fcntl(fd_, F_SETLEASE, F_UNLCK);
}
