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
#include <vector>

#include "AnsiCodePage.h"
#include "Exceptions.h"
#include "FontFiles.h"

struct TextFace::Glyphs {
  // One file whose outlines draw letters; they are loaded at its first drawing, since measuring
  // needs only the metrics.
  struct Shapes {
    FontFile file;
    QRawFont raw;
    bool loaded = false;
  };
  // Where a character's glyph comes from and how wide it stands.
  struct Letter {
    std::uint16_t glyph = 0;
    std::uint8_t source = 0;  // which of the shapes draws it
    bool fitted = false;      // drawn from another file than the one that gives its advance
    std::int16_t width = 0;
  };
  // How a glyph drawn from another file sits in its advance.
  struct Placement {
    std::int8_t shift = 0;      // pixels right of the pen
    std::uint8_t width64 = 64;  // drawn this many 64ths as wide as designed
    bool found = false;
  };
  // The glyphs of one drawing that share a file and a width.
  struct Run {
    std::uint8_t source = 0, width64 = 64;
    QVector<quint32> indexes;
    QVector<QPointF> positions;
  };
  using Runs = std::vector<Run>;

  // A letter is drawn from the first file that has it, in the advance of the face's own file
  // where that has it, else in that of the file that draws it, widened where needed to hold the
  // letter's outline with a pixel to spare on either side.
  Letter Describe(char16_t c) const {
    Letter letter;
    for (std::size_t i = 0; i < shapes.size(); ++i)
      if (unsigned glyph = shapes[i].file.font->GlyphIndex(c)) {
        letter.glyph = static_cast<std::uint16_t>(glyph);
        letter.source = static_cast<std::uint8_t>(i);
        break;
      }
    const TrueTypeFont& drawn = *shapes[letter.source].file.font;
    letter.fitted = &drawn != metrics;
    const unsigned own = metrics->GlyphIndex(c);
    const int width =
        own != 0 || letter.glyph == 0
            ? metrics->Advance(own, em)
            : std::max(drawn.Advance(letter.glyph, em), drawn.OutlineWidth(letter.glyph, em) + 2);
    letter.width = static_cast<std::int16_t>(width);
    return letter;
  }
  Letter Find(char16_t c) const { return c < letters.size() ? letters[c] : Describe(c); }

  const QRawFont& Raw(unsigned source) {
    Shapes& s = shapes[source];
    if (!s.loaded) {
      s.loaded = true;
      // The hinting is chosen here, not taken from the desktop's settings. Outlines from another
      // file are hinted only up and down: their heights meet the pixel grid, and their ink across
      // stays as designed, so that fitting it into the advance holds wherever it is drawn.
      const QFont::HintingPreference hinting =
          s.file.font == metrics ? QFont::PreferFullHinting : QFont::PreferVerticalHinting;
      s.raw.loadFromData(QByteArray::fromRawData(reinterpret_cast<const char*>(s.file.data.data),
                                                 static_cast<qsizetype>(s.file.data.size)),
                         em, hinting);
    }
    return s.raw;
  }

  // Found once per character, from the glyph as drawn.
  Placement Place(char16_t c) {
    Placement& placement = c < placements.size() ? placements[c] : otherPlacements[c];
    if (!placement.found) placement = Fit(Find(c));
    return placement;
  }
  // Runs drawn black on white, to be measured.
  QImage Drawn(const Runs& runs, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      Draw(painter, runs, Qt::black);
    }
    return image;
  }
  // The columns of a glyph's ink, a third covered or more, from its pen, drawn at a width;
  // empty when it has none.
  std::pair<int, int> InkColumns(const Letter& letter, int width64) {
    const int pen = em;  // room for ink before the pen
    Runs runs;
    AddAt(letter, {0, static_cast<std::uint8_t>(width64), true}, pen, metrics->Ascent(em), runs);
    const QImage image = Drawn(runs, letter.width + 3 * em, metrics->LineHeight(em));
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (qGray(row[x]) <= 170) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    }
    return {first - pen, last - pen + 1};
  }
  // A glyph from another file is drawn narrower where its ink would leave no pixel free in the
  // advance, so that no two letters touch, and its ink is centred in the advance, so that the
  // room beside it is shared evenly and letters stand evenly apart.
  Placement Fit(const Letter& letter) {
    Placement placement;
    placement.found = true;
    if (!letter.fitted) return placement;
    auto [first, end] = InkColumns(letter, 64);
    if (end <= first) return placement;
    const int fits = letter.width - 1;
    if (end - first > fits && fits > 0) {
      // Narrower until the ink fits, but never below three quarters of the design.
      int width64 = std::max(48, 64 * fits / (end - first));
      for (; width64 >= 48; --width64) {
        std::tie(first, end) = InkColumns(letter, width64);
        if (end - first <= fits) break;
      }
      placement.width64 = static_cast<std::uint8_t>(std::max(48, width64));
    }
    // Ink wider than its advance overhangs on the left, so that the word space after it
    // stays whole.
    const int room = letter.width - (end - first);
    placement.shift = static_cast<std::int8_t>((room >= 0 ? room / 2 : (room - 1) / 2) - first);
    return placement;
  }
  static void AddAt(const Letter& letter, const Placement& placement, int x, int baseline,
                    Runs& runs) {
    auto run = std::find_if(runs.begin(), runs.end(), [&](const Run& r) {
      return r.source == letter.source && r.width64 == placement.width64;
    });
    if (run == runs.end())
      run = runs.insert(runs.end(), Run{letter.source, placement.width64, {}, {}});
    run->indexes.push_back(letter.glyph);
    // A narrowed glyph's place is given before the narrowing; a 256th of a pixel more keeps
    // the rounding of the division from moving it a pixel left.
    const double left = x + placement.shift;
    run->positions.push_back(QPointF(
        placement.width64 == 64 ? left : (left + 1.0 / 256) * 64 / placement.width64, baseline));
  }
  // Adds a character with its pen at (x, baseline) to the runs of a drawing.
  void Add(char16_t c, int x, int baseline, Runs& runs) {
    AddAt(Find(c), Place(c), x, baseline - Lift(), runs);
  }
  // How many pixels a face drawn wholly from another file is raised: that file's descenders may
  // reach further below the baseline than the face's own line allows, so the letters are raised
  // as far as the room above them allows, to keep their ink on the line. Found once, from the
  // code page's letters that reach lowest and highest, as drawn.
  int Lift() {
    if (lift >= 0) return lift;
    lift = 0;
    if (shapes.front().file.font == metrics) return lift;
    std::vector<std::pair<Letter, TrueTypeFont::Box>> letters;  // in pixels
    double lowest = 0, highest = 0;
    for (int byte = 0x41; byte <= 0xFF; ++byte) {
      const char16_t c = AnsiCharToUnicode(static_cast<unsigned char>(byte));
      if (!QChar(c).isLetter()) continue;
      const Letter letter = Find(c);
      const TrueTypeFont& font = *shapes[letter.source].file.font;
      const TrueTypeFont::Box box = font.OutlineBox(letter.glyph);
      const double scale = static_cast<double>(em) / font.UnitsPerEm();
      lowest = std::min(lowest, box.yMin * scale);
      highest = std::max(highest, box.yMax * scale);
      letters.push_back({letter, box});
    }
    // Only those within a pixel of the extremes can reach the rows that count.
    const int line = metrics->LineHeight(em);
    Runs runs;
    int x = 0;
    for (const auto& [letter, box] : letters) {
      const double scale = static_cast<double>(em) / shapes[letter.source].file.font->UnitsPerEm();
      if (box.yMin * scale > lowest + 1 && box.yMax * scale < highest - 1) continue;
      AddAt(letter, {}, x, line + metrics->Ascent(em), runs);
      x += letter.width;
    }
    const QImage image = Drawn(runs, x + 2 * em, 3 * line);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      if (std::none_of(row, row + image.width(), [](QRgb p) { return qGray(p) < 255; })) continue;
      if (top < 0) top = y;
      bottom = y + 1;
    }
    if (top >= 0) lift = std::max(0, std::min(bottom - 2 * line, top - line));
    return lift;
  }
  void Draw(QPainter& painter, const Runs& runs, const QColor& color) {
    painter.setPen(color);
    for (const Run& r : runs) {
      QGlyphRun run;
      run.setRawFont(Raw(r.source));
      run.setGlyphIndexes(r.indexes);
      run.setPositions(r.positions);
      if (r.width64 == 64) {
        painter.drawGlyphRun(QPointF(0, 0), run);
        continue;
      }
      painter.save();
      painter.scale(r.width64 / 64.0, 1);
      painter.drawGlyphRun(QPointF(0, 0), run);
      painter.restore();
    }
  }

  std::vector<Shapes> shapes;
  int em = 0;
  const TrueTypeFont* metrics = nullptr;  // the face's advances and line metrics
  std::array<Letter, 0x500> letters{};    // Latin and Cyrillic, looked up once
  std::array<Placement, 0x500> placements{};
  std::map<char16_t, Placement> otherPlacements;
  int lift = -1;  // not yet found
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
  ascent_ = metrics.Ascent(em_);
  lineHeight_ = metrics.LineHeight(em_);
  averageCharWidth_ = ClassicAverageWidth(metrics, em_);
  glyphs_->metrics = &metrics;
  glyphs_->em = em_;
  for (const FontFile& file : LetterShapes(font.Name, font.Bold))
    glyphs_->shapes.push_back({file, {}, false});
  for (char16_t c = 0; c < glyphs_->letters.size(); ++c) glyphs_->letters[c] = glyphs_->Describe(c);
}

TextFace::~TextFace() = default;

int TextFace::CharWidth(char16_t c) const {
  return glyphs_->Find(c).width;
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
  Glyphs::Runs runs;
  QColor color = QColor::fromRgb(rgb);
  LayOutCaption(*this, caption, [&](char16_t c, int x, int y, int w, bool underline) {
    glyphs_->Add(c, left + x, top + y + ascent_, runs);
    if (underline)
      painter.fillRect(left + x, top + y + ascent_ + 1, w, std::max(1, em_ / 12), color);
  });
  glyphs_->Draw(painter, runs, color);
}

void TextFace::DrawText(QPainter& painter, int left, int top, std::u16string_view text,
                        std::uint32_t rgb) const {
  if (text.empty()) return;
  Glyphs::Runs runs;
  int x = left;
  for (char16_t c : text) {
    glyphs_->Add(c, x, top + ascent_, runs);
    x += CharWidth(c);
  }
  glyphs_->Draw(painter, runs, QColor::fromRgb(rgb));
}
