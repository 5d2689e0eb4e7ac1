// Whole numbers as files store them, read in the byte order that each file format uses.
#pragma once

#include <cstdint>

// Windows formats (icons, bitmaps): the least significant byte first.
inline unsigned LittleEndian16(const unsigned char* p) {
  return static_cast<unsigned>(p[0] | p[1] << 8);
}
inline std::uint32_t LittleEndian32(const unsigned char* p) {
  return LittleEndian16(p) | static_cast<std::uint32_t>(LittleEndian16(p + 2)) << 16;
}

// TrueType fonts: the most significant byte first.
inline unsigned BigEndian16(const unsigned char* p) {
  return static_cast<unsigned>(p[0] << 8 | p[1]);
}
inline std::uint32_t BigEndian32(const unsigned char* p) {
  return static_cast<std::uint32_t>(BigEndian16(p)) << 16 | BigEndian16(p + 2);
}
