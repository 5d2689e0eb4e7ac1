#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "Exceptions.h"
#include "ExpandFileName.h"
#include "LineBreaks.h"
#include "LocaleText.h"
#include "ReadOnlySharing.h"
#include "SystemErrorDescription.h"

namespace {

const char kSharingViolation[] = "The file is in use by another program (sharing violation)";
const char kCapacityExceeded[] = "Text exceeds memo capacity";

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The path, like the description, is in the locale's character set; the message is UTF-8.
[[noreturn]] void RaiseOpenError(const std::string& name, const std::string& description) {
  throw EFOpenError("Cannot open file \"" + LocaleTextToUtf8(ExpandFileName(name)) + "\". " +
                    description);
}

// The description for a file that opened but is no regular file: a directory says so, anything
// else (device, FIFO, socket) is refused as access denied.
int NotRegularFileError(mode_t mode) {
  return S_ISDIR(mode) ? EISDIR : EACCES;
}

// Reads up to `size` bytes into `into`, fewer only at the end of the file.
std::size_t ReadFully(int fd, char* into, std::size_t size, const std::string& name) {
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, into + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) RaiseOpenError(name, SystemErrorDescription(errno));
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

// Reads the text from the current position up to the file's first NUL byte or its end, and no
// further: the text box shows nothing after a NUL, however much follows it. The chunks read go
// into a string that has room for `expected` bytes, the file's length, when that is within the
// capacity: it is not filled before the read, nor grown on the way. A file that grows meanwhile,
// or one longer than the capacity, is read on until a NUL or the end of the file ends the text,
// or the text exceeds the capacity.
std::string ReadText(int fd, std::size_t expected, std::size_t capacity, const std::string& name) {
  std::string bytes;
  if (expected <= capacity) bytes.reserve(expected);
  char chunk[64 * 1024];
  for (;;) {
    const std::size_t got = ReadFully(fd, chunk, sizeof chunk, name);
    const void* nul = std::memchr(chunk, '\0', got);
    const std::size_t text =
        nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - chunk) : got;
    if (bytes.size() + text > capacity) throw EInvalidOperation(kCapacityExceeded);
    bytes.append(chunk, text);
    if (nul || got < sizeof chunk) return bytes;
  }
}

}  // namespace

std::string LoadTextFile(const std::string& name, std::size_t capacity) {
  // O_NONBLOCK so that a FIFO without a writer is refused instead of waited for.
  FileDescriptor file(open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) RaiseOpenError(name, SystemErrorDescription(errno));

  struct stat info {};
  if (fstat(file.Get(), &info) != 0) RaiseOpenError(name, SystemErrorDescription(errno));
  if (!S_ISREG(info.st_mode))
    RaiseOpenError(name, SystemErrorDescription(NotRegularFileError(info.st_mode)));
  // A regular file is read the usual, blocking way, also on network file systems.
  fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);

  std::string bytes;
  {
    ReadOnlySharing sharing(file.Get());
    if (!sharing.Granted()) RaiseOpenError(name, kSharingViolation);
    bytes = ReadText(file.Get(), static_cast<std::size_t>(info.st_size), capacity, name);
  }  // the lease is given back as soon as the text is read; the read lock goes with the file
  // Same length means no lone break: the bytes are the text, no copy needed.
  std::size_t length = CrLfLength(bytes);
  if (length == bytes.size()) return bytes;
  if (length > capacity) throw EInvalidOperation(kCapacityExceeded);
  return NormalizeLineBreaks(bytes, length);
}
