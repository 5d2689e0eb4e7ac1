// How the letters of a label's caption stand, as a reader sees them on the window.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TLabel.h"
#include "TextFace.h"

inline std::u16string Utf16(const std::string& text) {
  const QString q = QString::fromStdString(text);
  return {reinterpret_cast<const char16_t*>(q.utf16()), static_cast<size_t>(q.size())};
}

inline bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// Checks one line of a label as shown: each run of blank columns that holds a word space or a
// tab is wider than every run between two letters of a word. A column is blank where no pixel of
// the label's box `isInk`.
template <class IsInk>
void ExpectWordSpacesWiderThanGaps(const QImage& shot, const TLabel& label, IsInk isInk) {
  const TRect box = label.BoundsRect();
  std::vector<bool> ink;  // per column of the label
  for (int x = box.Left; x < box.Right; ++x) {
    bool any = false;
    for (int y = box.Top; y < box.Bottom && !any; ++y) any = isInk(shot.pixel(x, y));
    ink.push_back(any);
  }
  // Where the caption's runs of blanks lie, from the measured widths of its beginnings.
  const std::u16string caption = Utf16(label.Caption());
  ASSERT_FALSE(caption.empty()) << label.Name;
  const TextFace& face = TextFace::Of(label.Font());
  std::vector<std::pair<int, int>> blanks;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (!IsBlank(caption[i])) continue;
    const int from = face.MeasureCaption(caption.substr(0, i)).cx;
    const int to = face.MeasureCaption(caption.substr(0, i + 1)).cx;
    if (!blanks.empty() && blanks.back().second == from)
      blanks.back().second = to;
    else
      blanks.push_back({from, to});
  }
  const auto first = std::find(ink.begin(), ink.end(), true) - ink.begin();
  const auto last = ink.rend() - std::find(ink.rbegin(), ink.rend(), true);
  int narrowestSpace = box.Right - box.Left, widestInsideWord = 0, spaces = 0;
  for (auto x = first; x < last;) {
    if (ink[static_cast<size_t>(x)]) {
      ++x;
      continue;
    }
    auto end = x;
    while (!ink[static_cast<size_t>(end)]) ++end;
    const bool space = std::any_of(blanks.begin(), blanks.end(),
                                   [&](auto b) { return b.first < end && b.second > x; });
    const int width = static_cast<int>(end - x);
    if (space) {
      narrowestSpace = std::min(narrowestSpace, width);
      ++spaces;
    } else {
      widestInsideWord = std::max(widestInsideWord, width);
    }
    x = end;
  }
  // Blanks before the first letter or after the last stand beside no letter.
  EXPECT_EQ(spaces, static_cast<int>(blanks.size()) - IsBlank(caption.front()) -
                        (caption.size() > 1 && IsBlank(caption.back())))
      << label.Name;
  EXPECT_GT(narrowestSpace, widestInsideWord) << label.Name;
}

// The letters of a label's caption whose ink touches a neighbour's, as pairs after a blank each
// (" ст ту"): each letter is drawn alone where the caption puts it, in the label's face; a pixel
// a third covered or more is ink, and ink on or beside another letter's ink, diagonally too,
// touches it.
inline std::string TouchingLetters(const TLabel& label) {
  const std::u16string caption = Utf16(label.Caption());
  const TextFace& face = TextFace::Of(label.Font());
  const int margin = face.LineHeight();
  std::vector<std::set<std::pair<int, int>>> inks(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (IsBlank(caption[i])) continue;
    const int pen = face.MeasureCaption(caption.substr(0, i)).cx;
    QImage image(face.CharWidth(caption[i]) + 2 * margin, 3 * margin, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      face.DrawText(painter, margin, margin, caption.substr(i, 1), 0x000000);
    }
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) <= 170) inks[i].insert({pen - margin + x, y});
  }
  std::string touching;
  for (size_t i = 0; i < caption.size(); ++i)
    for (size_t j = i + 1; j < caption.size() && j <= i + 2; ++j) {
      const bool touch = std::any_of(inks[i].begin(), inks[i].end(), [&](auto p) {
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            if (inks[j].count({p.first + dx, p.second + dy})) return true;
        return false;
      });
      if (!touch) continue;
      const std::u16string pair = caption.substr(i, j - i + 1);
      touching += ' ';
      touching +=
          QString::fromUtf16(pair.data(), static_cast<qsizetype>(pair.size())).toStdString();
    }
  return touching;
}
