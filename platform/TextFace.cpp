#include "TextFace.h"

#include <QByteArray>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "Exceptions.h"
#include "FontFiles.h"

struct TextFace::Glyphs {
  // The glyph outlines are loaded at the first drawing: measuring needs only the metrics.
  const QRawFont& Raw() {
    if (!rawLoaded) {
      rawLoaded = true;
      // The hinting is chosen here, not taken from the desktop's settings.
      raw.loadFromData(QByteArray::fromRawData(reinterpret_cast<const char*>(file.data),
                                               static_cast<qsizetype>(file.size)),
                       em, QFont::PreferFullHinting);
    }
    return raw;
  }
  unsigned Index(char16_t c) const { return c < index.size() ? index[c] : outlines->GlyphIndex(c); }
  // How far right of its pen a glyph is drawn. A thickened glyph's ink is centred in its
  // advance, so that the room which the bold advance leaves beside the thinner ink is shared
  // evenly and letters stand evenly apart; found once per character from the glyph as drawn.
  int Shift(char16_t c) {
    if (extraStrokes == 0) return 0;
    if (c < shift.size()) {
      if (!shifted[c]) shift[c] = static_cast<std::int8_t>(CentringShift(c));
      shifted[c] = true;
      return shift[c];
    }
    auto found = otherShifts.find(c);
    if (found == otherShifts.end()) found = otherShifts.emplace(c, CentringShift(c)).first;
    return found->second;
  }
  int CentringShift(char16_t c) {
    const int advance = metrics->Advance(metrics->GlyphIndex(c), em);
    const int pen = em;  // room for ink before the pen
    QImage image(advance + 2 * em + extraStrokes, metrics->LineHeight(em), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QVector<quint32> indexes;
      QVector<QPointF> positions;
      AddAt(Index(c), pen, metrics->Ascent(em), indexes, positions);
      QPainter painter(&image);
      Draw(painter, indexes, positions, Qt::black);
    }
    // The columns a reader sees as ink: a third covered or more.
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (qGray(row[x]) <= 170) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    }
    if (last < 0) return 0;
    // Ink wider than its advance (a T's bar) overhangs on the left, so that the word space
    // after it stays whole.
    const int room = advance - (last - first + 1);
    return (room >= 0 ? room / 2 : (room - 1) / 2) - (first - pen);
  }
  // Adds a glyph with its ink starting at x; a thickened glyph is laid down once more for each
  // extra stroke, a pixel further right each time.
  void AddAt(unsigned glyph, int x, int baseline, QVector<quint32>& indexes,
             QVector<QPointF>& positions) const {
    for (int stroke = 0; stroke <= extraStrokes; ++stroke) {
      indexes.push_back(glyph);
      positions.push_back(QPointF(x + stroke, baseline));
    }
  }
  // Adds a character with its pen at (x, baseline) to a run of glyphs.
  void Add(char16_t c, int x, int baseline, QVector<quint32>& indexes,
           QVector<QPointF>& positions) {
    AddAt(Index(c), x + Shift(c), baseline, indexes, positions);
  }
  void Draw(QPainter& painter, const QVector<quint32>& indexes, const QVector<QPointF>& positions,
            const QColor& color) {
    if (indexes.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(Raw());
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.setPen(color);
    painter.drawGlyphRun(QPointF(0, 0), run);
  }

  QRawFont raw;
  bool rawLoaded = false;
  ResourceData file;  // the outlines drawn
  int em = 0;
  const TrueTypeFont* metrics = nullptr;   // the face's advances and line metrics
  const TrueTypeFont* outlines = nullptr;  // the face whose glyphs are drawn
  int extraStrokes = 0;  // whole pixels added to every vertical stroke of a thickened face
  std::array<std::uint16_t, 0x500> index{};  // glyphs of Latin and Cyrillic, looked up once
  std::array<std::int16_t, 0x500> width{};
  std::array<std::int8_t, 0x500> shift{};
  std::array<bool, 0x500> shifted{};
  std::map<char16_t, int> otherShifts;
};

namespace {

// The lowercase-weighted average width that fonts of the layouts' time stored as their average
// character width; newer fonts store an average over all their glyphs instead.
int ClassicAverageWidth(const TrueTypeFont& font, int em) {
  static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                  56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
  long long sum = 0;
  for (int i = 0; i < 27; ++i) {
    char32_t c = i < 26 ? U'a' + i : U' ';
    unsigned glyph = font.GlyphIndex(c);
    sum += static_cast<long long>(weights[i]) * font.Advance(glyph, font.UnitsPerEm());
  }
  return static_cast<int>(sum * em / (1000LL * font.UnitsPerEm()));
}

// How many whole pixels a face drawn from regular outlines thickens its strokes by: what its
// advances add over the regular ones, averaged over the lowercase letters. A glyph of one or two
// stems gains about one stem's growth, so that is what every stroke grows by.
int ExtraStrokes(const TrueTypeFont& bold, const TrueTypeFont& regular, int em) {
  long long gain = 0;
  for (char32_t c = U'a'; c <= U'z'; ++c)
    gain += bold.Advance(bold.GlyphIndex(c), bold.UnitsPerEm()) * regular.UnitsPerEm() -
            regular.Advance(regular.GlyphIndex(c), regular.UnitsPerEm()) * bold.UnitsPerEm();
  const long long units = 26LL * bold.UnitsPerEm() * regular.UnitsPerEm();
  return std::max(1, static_cast<int>((2 * gain * em + units) / (2 * units)));
}

// The faces hold the toolkit's font data, so the cache lives on the heap and is released with
// the toolkit: static destruction can run after the toolkit's own data is gone (the toolkit calls
// exit() when the display is lost).
using FaceCache = std::map<std::tuple<std::string, bool, int>, std::unique_ptr<TextFace>>;
FaceCache* faces = nullptr;

}  // namespace

const TextFace& TextFace::Of(const TFont& font) {
  if (!faces) faces = new FaceCache;
  auto& face = (*faces)[{font.Name, font.Bold, -font.Height}];
  if (!face) face.reset(new TextFace(font));
  return *face;
}

void TextFace::ReleaseAll() {
  delete faces;
  faces = nullptr;
}

TextFace::TextFace(const TFont& font) : glyphs_(std::make_unique<Glyphs>()) {
  em_ = font.Height < 0 ? -font.Height : font.Height;
  const TrueTypeFont& metrics = FontMetrics(font.Name, font.Bold);
  if (font.Bold && metrics.WeightClass() < 600)
    throw EReadError("Font \"" + font.Name + "\" has no bold face");
  // A bold face without bold outlines draws the regular ones, thickened, in its own advances.
  const bool thicken = font.Bold && BoldNeedsThickening(font.Name);
  const TrueTypeFont& outlines = thicken ? FontMetrics(font.Name, false) : metrics;
  glyphs_->metrics = &metrics;
  glyphs_->outlines = &outlines;
  ascent_ = metrics.Ascent(em_);
  lineHeight_ = metrics.LineHeight(em_);
  averageCharWidth_ = ClassicAverageWidth(metrics, em_);
  glyphs_->file = FontFileData(font.Name, font.Bold && !thicken);
  glyphs_->em = em_;
  if (thicken) glyphs_->extraStrokes = ExtraStrokes(metrics, outlines, em_);
  for (char16_t c = 0; c < glyphs_->index.size(); ++c) {
    const int advance = metrics.Advance(metrics.GlyphIndex(c), em_);
    glyphs_->index[c] = static_cast<std::uint16_t>(outlines.GlyphIndex(c));
    glyphs_->width[c] = static_cast<std::int16_t>(advance);
  }
}

TextFace::~TextFace() = default;

int TextFace::CharWidth(char16_t c) const {
  if (c < glyphs_->width.size()) return glyphs_->width[c];
  return glyphs_->metrics->Advance(glyphs_->metrics->GlyphIndex(c), em_);
}

int TextFace::TextWidth(std::u16string_view text) const {
  int width = 0;
  for (char16_t c : text) width += CharWidth(c);
  return width;
}

namespace {

// Walks a caption the way the text-drawing call lays it out, reporting each visible character
// with its place, and each underline.
template <class Visit>
TSize LayOutCaption(const TextFace& face, std::u16string_view caption, Visit visit) {
  int x = 0, y = 0, widest = 0;
  bool underlineNext = false;
  for (size_t i = 0; i < caption.size(); ++i) {
    char16_t c = caption[i];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n') ++i;
      widest = std::max(widest, x);
      x = 0;
      y += face.LineHeight();
      continue;
    }
    if (c == u'\t') {
      int stop = face.TabStop() > 0 ? face.TabStop() : 1;
      x = (x / stop + 1) * stop;
      continue;
    }
    if (c == u'&' && !underlineNext) {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        ++i;  // "&&" draws one ampersand
      } else {
        underlineNext = true;
        continue;
      }
    }
    int w = face.CharWidth(c);
    visit(c, x, y, w, underlineNext);
    underlineNext = false;
    x += w;
  }
  widest = std::max(widest, x);
  return {widest, y + face.LineHeight()};
}

}  // namespace

TSize TextFace::MeasureCaption(std::u16string_view caption) const {
  return LayOutCaption(*this, caption, [](char16_t, int, int, int, bool) {});
}

void TextFace::DrawCaption(QPainter& painter, int left, int top, std::u16string_view caption,
                           std::uint32_t rgb) const {
  QVector<quint32> indexes;
  QVector<QPointF> positions;
  QColor color = QColor::fromRgb(rgb);
  LayOutCaption(*this, caption, [&](char16_t c, int x, int y, int w, bool underline) {
    glyphs_->Add(c, left + x, top + y + ascent_, indexes, positions);
    if (underline)
      painter.fillRect(left + x, top + y + ascent_ + 1, w, std::max(1, em_ / 12), color);
  });
  glyphs_->Draw(painter, indexes, positions, color);
}

void TextFace::DrawText(QPainter& painter, int left, int top, std::u16string_view text,
                        std::uint32_t rgb) const {
  if (text.empty()) return;
  QVector<quint32> indexes;
  QVector<QPointF> positions;
  const auto copies = static_cast<qsizetype>(text.size()) * (glyphs_->extraStrokes + 1);
  indexes.reserve(copies);
  positions.reserve(copies);
  int x = left;
  for (char16_t c : text) {
    glyphs_->Add(c, x, top + ascent_, indexes, positions);
    x += CharWidth(c);
  }
  glyphs_->Draw(painter, indexes, positions, QColor::fromRgb(rgb));
}
