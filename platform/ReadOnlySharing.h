// Sharing an open file with other programs for reading only, as far as Linux lets us see it.
#pragma once

// Taken on a descriptor opened for reading only, for as long as the object lives.
//
// What is seen: on a file this user owns (or with CAP_LEASE), a read lease is refused exactly
// while any other descriptor has the file open for writing, with or without a lock on it. Where
// no lease can be had (another user's file, a file system without leases), only another
// program's write lock (POSIX or open-file) is seen; a file merely open for writing, or locked
// with flock, is not. A read lock over the whole file is held besides, until the descriptor is
// closed, so that a program asking for a write lock is refused meanwhile.
class ReadOnlySharing {
 public:
  explicit ReadOnlySharing(int fd);
  ReadOnlySharing(const ReadOnlySharing&) = delete;
  ReadOnlySharing& operator=(const ReadOnlySharing&) = delete;
  // Gives the lease back: a writer that waits for it opens the file now.
  ~ReadOnlySharing();

  // False when another program holds the file open for writing, as far as seen (above).
  bool Granted() const { return granted_; }
  // Whether the lease was taken (else only locks were looked at).
  bool Leased() const { return leased_; }

 private:
  int fd_;
  bool granted_ = true;
  bool leased_ = false;
};
