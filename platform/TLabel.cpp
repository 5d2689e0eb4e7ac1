/*
 * A text label that holds its caption as UTF-16 text for the text face and paints it in the font's
 * colour, over its own colour unless transparent.
 */
#include "TLabel.h"

#include <QPainter>
#include <QString>

#include "SystemColors.h"
#include "TextFace.h"

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  QString text = QString::fromStdString(caption);
  text_.assign(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
  if (loaded_) AdjustSize();
}

bool TLabel::SetProperty(const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Caption") {
    SetCaption(context.String(p));
  } else if (p.name == "Transparent") {
    Transparent = context.Boolean(p);
  } else if (p.name == "Color") {
    Color = context.Color(p);
  } else if (!SetFontProperty(p, context)) {
    return TGraphicControl::SetProperty(p, context);
  }
  return true;
}

void TLabel::AdjustSize() {
  // From the first call on, each caption change resizes the box to the measured text; before it,
  // setting the caption only stores the text.
  loaded_ = true;
  TSize size = TextFace::Of(font_).MeasureCaption(text_);
  SetBounds(left_, top_, size.cx, size.cy);
}

void TLabel::Paint(QPainter& painter) {
  if (!Transparent)
    painter.fillRect(left_, top_, width_, height_, QColor::fromRgb(ColorToRGB(Color)));
  TextFace::Of(font_).DrawCaption(painter, left_, top_, text_, ColorToRGB(font_.Color));
}
