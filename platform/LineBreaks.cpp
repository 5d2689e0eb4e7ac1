#include "LineBreaks.h"

#include <algorithm>
#include <cstring>

namespace {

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

}  // namespace

std::size_t CrLfLength(std::string_view bytes) {
  LengthCounter counter;
  WalkLines(bytes, counter);
  return counter.length;
}

std::string NormalizeLineBreaks(std::string_view bytes, std::size_t crLfLength) {
  std::string result(crLfLength, '\0');
  Writer writer{result.data()};
  WalkLines(bytes, writer);
  return result;
}

std::string NormalizeLineBreaks(std::string_view bytes) {
  return NormalizeLineBreaks(bytes, CrLfLength(bytes));
}
