// Text measured and drawn the way the Windows text-drawing call does it: a line is the font's
// win ascent plus win descent high, each glyph advances a whole number of pixels, there is no
// kerning, and tab stops lie every eight average character widths.
#pragma once

#include <memory>
#include <string>

#include "Controls.h"

class QPainter;

class TextFace {
 public:
  // The face for a font (cached); raises EReadError when its face or weight is not compiled in.
  static const TextFace& Of(const TFont& font);
  // Frees every cached face; called while the toolkit is still alive, once no control uses them.
  static void ReleaseAll();
  ~TextFace();

  int Ascent() const { return ascent_; }
  int LineHeight() const { return lineHeight_; }
  int AverageCharWidth() const { return averageCharWidth_; }
  int TabStop() const { return 8 * averageCharWidth_; }
  int CharWidth(char16_t c) const;
  // Width of one line of text with no tabs.
  int TextWidth(std::u16string_view text) const;

  // A caption as a label draws it: lines broken at CR, LF or CR LF, tabs expanded from the left
  // edge, "&x" underlining x and "&&" drawing one ampersand.
  TSize MeasureCaption(std::u16string_view caption) const;
  void DrawCaption(QPainter& painter, int left, int top, std::u16string_view caption,
                   std::uint32_t rgb) const;
  // One line of plain text with its top-left corner at (left, top).
  void DrawText(QPainter& painter, int left, int top, std::u16string_view text,
                std::uint32_t rgb) const;

 private:
  struct Glyphs;
  explicit TextFace(const TFont& font);
  int em_ = 0, ascent_ = 0, lineHeight_ = 0, averageCharWidth_ = 0;
  std::unique_ptr<Glyphs> glyphs_;
};
