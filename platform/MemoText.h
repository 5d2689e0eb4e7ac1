// The text box's text and all that needs no window: bytes of the ANSI code page with CR LF line
// breaks, their lines word-wrapped to a width by a table of character widths, the caret, the
// selection and the edits. The widget paints it, feeds it keys and the mouse, and scrolls.
// The lines are laid out in one pass over the bytes, so that a text of tens of megabytes loads
// at once, and an edit lays out again only the lines it changes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The largest text, in bytes, that a text box holds.
constexpr std::size_t kMemoCapacity = 64u * 1024 * 1024;

// Tests make the line layout's storage fail through this, to see that a change that fails
// leaves the box as it was. It is called with the number of line starts about to be stored.
using LayoutAllocationHook = void (*)(std::size_t count);
void SetLayoutAllocationHook(LayoutAllocationHook hook);

class MemoText {
 public:
  // `charWidth` gives the advance of each character of the code page; tabs stop every `tabStop`
  // pixels.
  MemoText(const std::function<int(char16_t)>& charWidth, int tabStop);

  // ---- Text and lines ----
  // Replaces the whole text, laid out for `width`: the caret at the start, nothing selected.
  // All or nothing: when it raises, text, lines and caret stay as they were.
  void SetText(std::string text, int width);
  const std::string& Text() const { return text_; }
  // Lays the lines out for another width; false when the width is the one they have. All or
  // nothing, as SetText.
  bool Wrap(int width);
  int Width() const { return width_; }
  // The byte offset where each wrapped line begins; never empty.
  const std::vector<std::uint32_t>& LineStarts() const { return lineStarts_; }
  int LineCount() const { return static_cast<int>(lineStarts_.size()); }
  std::size_t LineOf(std::size_t pos) const;
  // The end of the line's characters: before its CR LF, or where the next line begins.
  std::size_t LineEnd(std::size_t line) const;
  // Whether the line wraps into the next one (rather than ending in CR LF or the text's end).
  bool EndsInSoftBreak(std::size_t line) const;

  // ---- Measures ----
  // Places at or past this x count as one: no window is wider (X coordinates end at 32767).
  // Walks along a line stop there, so that a long run of blanks hanging past the edge costs no
  // more than a line that fits.
  static constexpr int kFarRight = 1 << 15;
  int CharWidth(char c) const { return widths_[static_cast<unsigned char>(c)]; }
  int TabEnd(int x) const;
  // The distance from the line's start to `pos`, or kFarRight when that is further.
  int XOf(std::size_t lineStart, std::size_t pos) const;
  // The character boundary of the line nearest to `x`; for an x at kFarRight or beyond, the
  // line's end. `atLineEnd` tells whether it is the end of a line that wraps, where the caret
  // shows at the end of that line.
  std::size_t PositionAtX(std::size_t line, int x, bool* atLineEnd = nullptr) const;

  // ---- Caret and selection ----
  std::size_t Caret() const { return caret_; }
  std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
  std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
  bool HasSelection() const { return caret_ != anchor_; }
  // The line the caret shows on: at a soft break it may stand at the end of the upper line.
  std::size_t CaretLine() const;

  void MoveCaret(std::size_t pos, bool extend, bool atLineEnd = false);
  // To the same column on another line, keeping the column over a run of vertical moves.
  void MoveCaretToLine(std::size_t line, bool extend);
  enum class Move { Left, Right, Up, Down, Home, End };
  // The caret keys: `extend` keeps the selection's anchor (Shift), `word` moves by words or to
  // the text's ends (Ctrl).
  void MoveBy(Move move, bool extend, bool word);
  // Selects the word, or the run of blanks, under `pos`; never across a line break.
  void SelectWordAt(std::size_t pos);
  void SelectAll();

  // ---- Editing ----
  enum class Edit { Done, Nothing, Full };
  // Replaces the bytes [from, to); the caret after them. Full: the text would exceed the box's
  // capacity and nothing changed. All or nothing.
  Edit Replace(std::size_t from, std::size_t to, std::string_view bytes);
  Edit ReplaceSelection(std::string_view bytes);
  Edit DeleteBackward();
  Edit DeleteForward();
  // Types the printable characters of `typed` that the code page has; `printable` tells
  // whether `typed` held any printable character at all.
  Edit Type(std::u16string_view typed, bool* printable = nullptr);
  // The selection as the clipboard holds it: Unicode with LF line breaks.
  std::u16string SelectedUnicode() const;
  // Pastes clipboard text: up to its first NUL, every line break made CR LF.
  Edit Paste(std::u16string_view unicode);

 private:
  std::size_t NextLineStart(std::string_view text, std::size_t start, int width,
                            std::size_t resume) const;
  int Measure(std::string_view text, std::size_t from, std::size_t to, int limit) const;
  std::size_t ResumePoint(std::size_t start, std::size_t oldEnd, std::size_t at) const;
  std::vector<std::uint32_t> LayOut(std::string_view text, int width) const;
  void LayOutAfterEdit(std::size_t at, std::size_t removed, std::size_t inserted);
  bool IsParagraphStart(std::size_t pos) const;
  int Advance(int x, char c) const;
  std::size_t PreviousPosition(std::size_t pos) const;
  std::size_t NextPosition(std::size_t pos) const;
  std::size_t PreviousWordStart(std::size_t pos) const;
  std::size_t NextWordStart(std::size_t pos) const;

  std::array<int, 256> widths_{};  // per byte of the code page
  int tabStop_ = 1;

  std::string text_;
  std::vector<std::uint32_t> lineStarts_{0};  // never empty: line 0 starts at 0
  int width_ = 1;

  std::size_t caret_ = 0, anchor_ = 0;
  bool caretAtLineEnd_ = false;  // at a soft break, shown at the end of the upper line
  int goalX_ = -1;               // the column Up and Down keep to, -1 when not moving so
};
