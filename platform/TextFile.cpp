#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "Exceptions.h"
#include "LocaleText.h"
#include "ProgramPaths.h"
#include "ReadOnlySharing.h"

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

[[noreturn]] void RaiseOpenError(const std::string& name, const std::string& description) {
  throw EFOpenError("Cannot open file \"" + ExpandFileName(name) + "\". " + description);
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
// further: the text box shows nothing after a NUL, however much follows it. A file within the
// capacity is read in one read sized from `expected`, its length; what lies beyond that (a file
// that grew meanwhile, or one longer than the capacity) in chunks, until a NUL or the end of the
// file ends the text, or the text exceeds the capacity.
std::string ReadText(int fd, std::size_t expected, std::size_t capacity, const std::string& name) {
  std::string bytes(expected <= capacity ? expected : 0, '\0');
  const std::size_t first = bytes.size();
  bytes.resize(ReadFully(fd, bytes.data(), first, name));
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size())) {
    bytes.resize(static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()));
    return bytes;
  }
  if (bytes.size() < first) return bytes;  // the file shrank: its end is here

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

const char* FindByte(const char* from, const char* end, char byte) {
  const void* found = std::memchr(from, byte, static_cast<std::size_t>(end - from));
  return found ? static_cast<const char*>(found) : end;
}

// Walks `bytes` as runs of text between line breaks: sink.Text(start, length) for each run,
// sink.Break() for each break, whichever of CR, LF or CR LF it is. memchr does the scanning, so
// long lines cost little.
template <typename Sink>
void WalkLines(std::string_view bytes, Sink& sink) {
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  const char* cr = FindByte(p, end, '\r');
  const char* lf = FindByte(p, end, '\n');
  for (;;) {
    const char* lineEnd = std::min(cr, lf);
    sink.Text(p, static_cast<std::size_t>(lineEnd - p));
    if (lineEnd == end) return;
    sink.Break();
    p = lineEnd + 1;
    if (lineEnd == cr) {
      if (p != end && *p == '\n') lf = FindByte(++p, end, '\n');
      cr = FindByte(p, end, '\r');
    } else {
      lf = FindByte(p, end, '\n');
    }
  }
}

struct LengthCounter {
  std::size_t length = 0;
  void Text(const char*, std::size_t n) { length += n; }
  void Break() { length += 2; }
};

// The length of `bytes` with every line break made CR LF.
std::size_t NormalizedLength(std::string_view bytes) {
  LengthCounter counter;
  WalkLines(bytes, counter);
  return counter.length;
}

struct Writer {
  char* out;
  void Text(const char* from, std::size_t n) {
    if (n == 0) return;
    std::memcpy(out, from, n);
    out += n;
  }
  void Break() {
    *out++ = '\r';
    *out++ = '\n';
  }
};

// `bytes` with every line break made CR LF, `length` long.
std::string Normalized(std::string_view bytes, std::size_t length) {
  std::string result(length, '\0');
  Writer writer{result.data()};
  WalkLines(bytes, writer);
  return result;
}

}  // namespace

std::string ExpandFileName(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  std::string directory = CurrentDirectory();
  if (directory.empty()) return name;  // no working directory to name: the name alone
  if (directory.back() != '/') directory += '/';
  return directory + name;
}

std::string TrimDescriptionEnd(std::string_view text) {
  std::size_t length = text.size();
  while (length > 0) {
    unsigned char c = static_cast<unsigned char>(text[length - 1]);
    if (c > ' ' && c != '.' && c != 0x7F) break;
    --length;
  }
  return std::string(text.substr(0, length));
}

std::string SystemErrorDescription(int error) {
  char buffer[256];
  // In the locale's character set, which need not be UTF-8.
  return TrimDescriptionEnd(LocaleTextToUtf8(strerror_r(error, buffer, sizeof buffer)));
}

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
  std::size_t length = NormalizedLength(bytes);
  if (length == bytes.size()) return bytes;
  if (length > capacity) throw EInvalidOperation(kCapacityExceeded);
  return Normalized(bytes, length);
}

std::string NormalizeLineBreaks(std::string_view bytes) {
  return Normalized(bytes, NormalizedLength(bytes));
}
