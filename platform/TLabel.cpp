#include "TLabel.h"

#include <QPainter>
#include <QString>

#include "TForm.h"
#include "TextFace.h"

bool SetFontProperty(TFont& font, const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Font.Name") {
    font.Name = context.String(p);
  } else if (p.name == "Font.Height") {
    font.Height = context.Scale(context.Number(p));
  } else if (p.name == "Font.Color") {
    font.Color = context.Color(p);
  } else if (p.name == "Font.Style") {
    std::string style = context.Word(p);
    if (style == "fsBold")
      font.Bold = true;
    else if (style == "None")
      font.Bold = false;
    else
      context.Fail(p, "unknown font style " + style);
  } else if (p.name == "Font.Charset") {
    std::string charset = context.Word(p);
    if (charset == "DEFAULT_CHARSET")
      font.Charset = DEFAULT_CHARSET;
    else if (charset == "RUSSIAN_CHARSET")
      font.Charset = RUSSIAN_CHARSET;
    else
      context.Fail(p, "unknown character set " + charset);
  } else {
    return false;
  }
  return true;
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  QString text = QString::fromStdString(caption);
  text_.assign(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
  if (loaded_) AdjustSize();
}

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  parentFont_ = false;
  if (loaded_) AdjustSize();
}

void TLabel::SetParent(TForm* form) {
  TGraphicControl::SetParent(form);
  if (parentFont_ && form) font_ = form->Font;
}

bool TLabel::SetProperty(const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Caption") {
    SetCaption(context.String(p));
  } else if (p.name == "ParentFont") {
    parentFont_ = context.Boolean(p);
  } else if (p.name == "Transparent") {
    Transparent = context.Boolean(p);
  } else if (p.name == "Color") {
    Color = context.Color(p);
  } else if (SetFontProperty(font_, p, context)) {
    parentFont_ = false;
  } else {
    return TGraphicControl::SetProperty(p, context);
  }
  return true;
}

void TLabel::AdjustSize() {
  loaded_ = true;
  TSize size = TextFace::Of(font_).MeasureCaption(text_);
  SetBounds(left_, top_, size.cx, size.cy);
}

void TLabel::Paint(QPainter& painter) {
  if (!Transparent)
    painter.fillRect(left_, top_, width_, height_, QColor::fromRgb(ColorToRGB(Color)));
  TextFace::Of(font_).DrawCaption(painter, left_, top_, text_, ColorToRGB(font_.Color));
}
