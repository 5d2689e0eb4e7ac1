#include "TrueTypeFont.h"

#include <cstring>

#include "Exceptions.h"

namespace {

unsigned U16(const unsigned char* p) { return static_cast<unsigned>(p[0] << 8 | p[1]); }
int S16(const unsigned char* p) { return static_cast<std::int16_t>(U16(p)); }
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

}  // namespace

TrueTypeFont::TrueTypeFont(const unsigned char* data, std::size_t size) : data_(data), size_(size) {
  if (size_ < 12) throw EReadError("Font data too short");
  const unsigned char* head = FindTable("head", 54);
  const unsigned char* os2 = FindTable("OS/2", 78);
  unitsPerEm_ = static_cast<int>(U16(head + 18));
  avgCharWidth_ = S16(os2 + 2);
  winAscent_ = static_cast<int>(U16(os2 + 74));
  winDescent_ = static_cast<int>(U16(os2 + 76));
  if (unitsPerEm_ <= 0) throw EReadError("Font has no units per em");
}

const unsigned char* TrueTypeFont::FindTable(const char* tag, std::size_t minimumSize) const {
  unsigned tables = U16(data_ + 4);
  for (unsigned i = 0; i < tables; ++i) {
    std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
    if (entry + 16 > size_) break;
    if (std::memcmp(data_ + entry, tag, 4) != 0) continue;
    std::size_t offset = U32(data_ + entry + 8), length = U32(data_ + entry + 12);
    if (offset > size_ || length > size_ - offset || length < minimumSize) break;
    return data_ + offset;
  }
  throw EReadError(std::string("Font has no usable ") + tag + " table");
}

int TrueTypeFont::Scaled(int units, int em) const {
  // Rounded to nearest, halves away from zero.
  long long n = static_cast<long long>(units) * em * 2;
  long long d = static_cast<long long>(unitsPerEm_) * 2;
  return static_cast<int>(n >= 0 ? (n + unitsPerEm_) / d : -((-n + unitsPerEm_) / d));
}
