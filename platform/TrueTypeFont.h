// Reads the few tables of a TrueType font that text measurement needs, the way the Windows
// text-drawing call measures: line height from the OS/2 win ascent and descent.
#pragma once

#include <cstddef>
#include <cstdint>

class TrueTypeFont {
 public:
  // `data` must outlive the object; raises EReadError when it is not a TrueType font.
  TrueTypeFont(const unsigned char* data, std::size_t size);

  int UnitsPerEm() const { return unitsPerEm_; }
  int WinAscent() const { return winAscent_; }
  int WinDescent() const { return winDescent_; }

  // Pixel metrics for a font whose em height is `em` pixels, each rounded on its own.
  int Ascent(int em) const { return Scaled(winAscent_, em); }
  int Descent(int em) const { return Scaled(winDescent_, em); }
  int LineHeight(int em) const { return Ascent(em) + Descent(em); }
  int WeightClass() const { return weightClass_; }

  // The glyph of a character (0 when the font has none).
  unsigned GlyphIndex(char32_t c) const;
  // A glyph's advance at an em of `em` pixels, in whole pixels: the font's own width for that
  // size where it stores one (hdmx), else the design advance scaled and rounded.
  int Advance(unsigned glyph, int em) const;
  // The box around a glyph's outline in font units; all 0 for a glyph with none or a font
  // without outlines of that kind (glyf).
  struct Box {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  };
  Box OutlineBox(unsigned glyph) const;
  // How wide a glyph's outline is at an em of `em` pixels, rounded up.
  int OutlineWidth(unsigned glyph, int em) const;

 private:
  int Scaled(int units, int em) const;
  const unsigned char* FindTable(const char* tag, std::size_t minimumSize,
                                 std::size_t* length = nullptr) const;
  const unsigned char* FindOptionalTable(const char* tag, std::size_t* length) const;

  const unsigned char* cmap4_ = nullptr;  // the Unicode BMP subtable
  const unsigned char* hmtx_ = nullptr;
  unsigned numberOfHMetrics_ = 0;
  unsigned numGlyphs_ = 0;
  const unsigned char* hdmx_ = nullptr;
  std::size_t hdmxLength_ = 0;
  const unsigned char* loca_ = nullptr;  // the outlines' offsets, in 16 or 32 bits
  std::size_t locaLength_ = 0;
  bool longOffsets_ = false;
  const unsigned char* glyf_ = nullptr;
  std::size_t glyfLength_ = 0;
  int weightClass_ = 0;
  const unsigned char* data_;
  std::size_t size_;
  int unitsPerEm_ = 0;
  int winAscent_ = 0;
  int winDescent_ = 0;
};
