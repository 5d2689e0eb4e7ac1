/*
 * Reads metrics, the character map and outline boxes from TrueType font bytes it points into and
 * reads again on each query, so the bytes must outlive the object. The constructor finds tables
 * through the font's table directory, raising EReadError when a required one is missing or too
 * short. Advance prefers an hdmx device width and otherwise scales the hmtx advance with Scaled.
 */
#include "TrueTypeFont.h"

#include <cstring>

#include "ByteOrder.h"
#include "Exceptions.h"

TrueTypeFont::TrueTypeFont(const unsigned char* data, std::size_t size) : data_(data), size_(size) {
  if (size_ < 12) throw EReadError("Font data too short");
  // The minimum sizes cover the fields read below: OS/2 must reach usWinDescent at offset 76, and
  // head its loca-format flag at 50.
  const unsigned char* head = FindTable("head", 54);
  const unsigned char* os2 = FindTable("OS/2", 78);
  unitsPerEm_ = static_cast<int>(BigEndian16(head + 18));
  winAscent_ = static_cast<int>(BigEndian16(os2 + 74));
  winDescent_ = static_cast<int>(BigEndian16(os2 + 76));
  weightClass_ = static_cast<int>(BigEndian16(os2 + 4));
  if (unitsPerEm_ <= 0) throw EReadError("Font has no units per em");

  numGlyphs_ = BigEndian16(FindTable("maxp", 6) + 4);
  numberOfHMetrics_ = BigEndian16(FindTable("hhea", 36) + 34);
  std::size_t hmtxLength = 0;
  hmtx_ = FindTable("hmtx", 4, &hmtxLength);
  // Each long metric is four bytes, advance then left side bearing, so 100 metrics need 400 bytes.
  if (numberOfHMetrics_ == 0 || numberOfHMetrics_ * 4u > hmtxLength)
    throw EReadError("Font has a damaged hmtx table");

  std::size_t cmapLength = 0;
  const unsigned char* cmap = FindTable("cmap", 4, &cmapLength);
  // Encoding records are eight bytes after a four-byte header; the scan stops at one ending past
  // the table, and the last fitting Windows Unicode format 4 subtable wins.
  for (unsigned i = 0, n = BigEndian16(cmap + 2); i < n && 4 + 8 * (i + 1) <= cmapLength; ++i) {
    const unsigned char* record = cmap + 4 + 8 * i;
    std::size_t offset = BigEndian32(record + 4);
    if (BigEndian16(record) == 3 && BigEndian16(record + 2) == 1 && offset + 14 <= cmapLength &&
        BigEndian16(cmap + offset) == 4 && offset + BigEndian16(cmap + offset + 2) <= cmapLength)
      cmap4_ = cmap + offset;
  }
  if (!cmap4_) throw EReadError("Font has no Unicode character map");

  hdmx_ = FindOptionalTable("hdmx", &hdmxLength_);
  longOffsets_ = BigEndian16(head + 50) != 0;
  loca_ = FindOptionalTable("loca", &locaLength_);
  glyf_ = FindOptionalTable("glyf", &glyfLength_);
}

unsigned TrueTypeFont::GlyphIndex(char32_t c) const {
  if (c > 0xFFFF) return 0;
  unsigned segments = BigEndian16(cmap4_ + 6) / 2;
  const unsigned char* ends = cmap4_ + 14;
  const unsigned char* starts = ends + 2 * segments + 2;
  const unsigned char* deltas = starts + 2 * segments;
  const unsigned char* rangeOffsets = deltas + 2 * segments;
  for (unsigned i = 0; i < segments; ++i) {
    // Segments are sorted by end code, so the first ending at or after c is the only one that can
    // hold it.
    if (c > BigEndian16(ends + 2 * i)) continue;
    unsigned start = BigEndian16(starts + 2 * i);
    if (c < start) return 0;
    unsigned delta = BigEndian16(deltas + 2 * i), rangeOffset = BigEndian16(rangeOffsets + 2 * i);
    // The delta wraps modulo 65536: c 0x41 with delta 0xFFE3 gives glyph 36.
    if (rangeOffset == 0) return (c + delta) & 0xFFFF;
    // The range offset counts from its own slot in the array, not from the table's start.
    const unsigned char* glyph = rangeOffsets + 2 * i + rangeOffset + 2 * (c - start);
    if (glyph + 2 > data_ + size_) return 0;
    unsigned g = BigEndian16(glyph);
    return g ? (g + delta) & 0xFFFF : 0;
  }
  return 0;
}

int TrueTypeFont::Advance(unsigned glyph, int em) const {
  if (glyph >= numGlyphs_) glyph = 0;
  // Only a device record for exactly this pixel size gives a width: after an eight-byte header,
  // each record holds its size, its maximum width, then one byte per glyph.
  if (hdmx_ && hdmxLength_ >= 8) {
    unsigned records = BigEndian16(hdmx_ + 2);
    std::size_t recordSize = BigEndian32(hdmx_ + 4);
    for (unsigned i = 0; i < records; ++i) {
      std::size_t at = 8 + i * recordSize;
      if (at + 2 + numGlyphs_ > hdmxLength_) break;
      if (hdmx_[at] == em) return hdmx_[at + 2 + glyph];
    }
  }
  // Glyphs past the last long metric share its advance.
  unsigned metric = glyph < numberOfHMetrics_ ? glyph : numberOfHMetrics_ - 1;
  return Scaled(static_cast<int>(BigEndian16(hmtx_ + 4 * metric)), em);
}

TrueTypeFont::Box TrueTypeFont::OutlineBox(unsigned glyph) const {
  if (!loca_ || !glyf_ || glyph >= numGlyphs_) return {};
  const std::size_t entry = longOffsets_ ? 4 : 2;
  if ((glyph + 2) * entry > locaLength_) return {};
  auto offset = [&](unsigned g) -> std::size_t {
    const unsigned char* p = loca_ + g * entry;
    return longOffsets_ ? BigEndian32(p) : 2 * static_cast<std::size_t>(BigEndian16(p));
  };
  const std::size_t from = offset(glyph), to = offset(glyph + 1);
  // An entry shorter than the ten-byte glyph header has no outline; the signed xMin, yMin, xMax
  // and yMax follow the contour count.
  if (to < from + 10 || to > glyfLength_) return {};  // no outline
  auto at = [&](std::size_t field) {
    return static_cast<int>(static_cast<std::int16_t>(BigEndian16(glyf_ + from + field)));
  };
  return {at(2), at(4), at(6), at(8)};
}

int TrueTypeFont::OutlineWidth(unsigned glyph, int em) const {
  const Box box = OutlineBox(glyph);
  const long long units = static_cast<long long>(box.xMax - box.xMin) * em;
  // Rounded up: 1000 units at em 16 in 2048 units per em is 7.8, giving 8.
  return units > 0 ? static_cast<int>((units + unitsPerEm_ - 1) / unitsPerEm_) : 0;
}

const unsigned char* TrueTypeFont::FindTable(const char* tag, std::size_t minimumSize,
                                             std::size_t* length) const {
  std::size_t found = 0;
  const unsigned char* table = FindOptionalTable(tag, &found);
  if (!table || found < minimumSize)
    throw EReadError(std::string("Font has no usable ") + tag + " table");
  if (length) *length = found;
  return table;
}

const unsigned char* TrueTypeFont::FindOptionalTable(const char* tag, std::size_t* length) const {
  unsigned tables = BigEndian16(data_ + 4);
  for (unsigned i = 0; i < tables; ++i) {
    std::size_t entry = 12 + 16 * static_cast<std::size_t>(i);
    if (entry + 16 > size_) break;
    if (std::memcmp(data_ + entry, tag, 4) != 0) continue;
    std::size_t offset = BigEndian32(data_ + entry + 8),
                tableLength = BigEndian32(data_ + entry + 12);
    // A matching entry that runs past the data ends the search unfound.
    if (offset > size_ || tableLength > size_ - offset) break;
    *length = tableLength;
    return data_ + offset;
  }
  return nullptr;
}

int TrueTypeFont::Scaled(int units, int em) const {
  // Rounded to nearest, halves away from zero.
  long long n = static_cast<long long>(units) * em * 2;
  long long d = static_cast<long long>(unitsPerEm_) * 2;
  // Doubling both terms lets half of unitsPerEm be added exactly: 1024 units at em 1 in 2048 is
  // 0.5, giving 1, and -1024 gives -1.
  return static_cast<int>(n >= 0 ? (n + unitsPerEm_) / d : -((-n + unitsPerEm_) / d));
}
