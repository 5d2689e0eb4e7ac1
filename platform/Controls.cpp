/*
 * Turns layout properties into control state. LayoutContext checks each value's kind and scales
 * positions and font heights, the free SetFontProperty fills a TFont, and TControl handles its own
 * properties, returning false for names it does not know so the caller can try others. Scaling
 * multiplies by the window font's measured text height over the layout's stored one. Changes made
 * after loading go through SetBounds and SetVisible, which ask the parent form to repaint the old
 * and new areas of graphic controls.
 */
#include "Controls.h"

#include "Exceptions.h"
#include "TForm.h"

int LayoutContext::Scale(long long v) const {
  if (scaleNumerator == scaleDenominator) return static_cast<int>(v);
  // Rounded to nearest, as the class library's MulDiv does.
  long long n = v * scaleNumerator;
  // The product is kept in 64 bits, and moving it half a denominator away from zero before
  // dividing rounds halves outward: 10 at 15/13 gives 150+6=156, /13 = 12, and -10 gives -156/13 =
  // -12.
  long long half = scaleDenominator / 2;
  return static_cast<int>(n >= 0 ? (n + half) / scaleDenominator : (n - half) / scaleDenominator);
}

void LayoutContext::Fail(const LayoutProperty& p, const std::string& what) const {
  throw EReadError(source + ":" + std::to_string(p.line) + ": " + p.name + ": " + what);
}

int LayoutContext::Number(const LayoutProperty& p) const {
  if (p.value.kind != LayoutValue::Number) Fail(p, "expects a whole number");
  return p.value.number;
}

bool LayoutContext::Boolean(const LayoutProperty& p) const {
  // Only the exact words True and False are accepted, case included; Fail never returns, so no
  // value follows it.
  if (p.value.kind == LayoutValue::Word && p.value.text == "True") return true;
  if (p.value.kind == LayoutValue::Word && p.value.text == "False") return false;
  Fail(p, "expects True or False");
}

std::string LayoutContext::String(const LayoutProperty& p) const {
  if (p.value.kind != LayoutValue::String) Fail(p, "expects a string in quotation marks");
  return p.value.text;
}

std::string LayoutContext::Word(const LayoutProperty& p) const {
  if (p.value.kind != LayoutValue::Word) Fail(p, "expects a name");
  return p.value.text;
}

long long LayoutContext::Named(const LayoutProperty& p, std::initializer_list<NamedValue> names,
                               const char* what) const {
  // The value must be a bare word; names are compared in list order and the first match wins.
  std::string name = Word(p);
  for (const NamedValue& n : names)
    if (name == n.name) return n.value;
  Fail(p, std::string("unknown ") + what + " " + name);
}

TColor LayoutContext::Color(const LayoutProperty& p) const {
  return static_cast<TColor>(Named(p,
                                   {{"clBlack", clBlack},
                                    {"clWhite", clWhite},
                                    {"clYellow", clYellow},
                                    {"clWindowText", clWindowText},
                                    {"clBtnFace", clBtnFace},
                                    {"clWindow", clWindow},
                                    {"clBtnShadow", clBtnShadow},
                                    {"clBtnText", clBtnText},
                                    {"clBtnHighlight", clBtnHighlight},
                                    {"clGradientInactiveCaption", clGradientInactiveCaption}},
                                   "colour"));
}

bool SetFontProperty(TFont& font, const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Font.Name") {
    font.Name = context.String(p);
  } else if (p.name == "Font.Height") {
    // Font heights scale like positions: a stored -11 at 15/13 gives -165-6 = -171, /13 = -13.
    font.Height = context.Scale(context.Number(p));
  } else if (p.name == "Font.Color") {
    font.Color = context.Color(p);
  } else if (p.name == "Font.Style") {
    font.Bold = context.Named(p, {{"fsBold", 1}, {"None", 0}}, "font style") != 0;
  } else if (p.name == "Font.Charset") {
    // Text is drawn in the ANSI code page whatever the set: the name is checked, not kept.
    context.Named(p, {{"DEFAULT_CHARSET", 1}, {"RUSSIAN_CHARSET", 204}}, "character set");
  } else {
    return false;
  }
  return true;
}

TControl::TControl(TComponent* owner) : TComponent(owner) {}

void TControl::SetParent(TForm* form) {
  parent_ = form;
  // font_ holds its own TFont, so the window's font is taken as it stands when the parent is set.
  if (parentFont_ && form) font_ = form->Font;
}

bool TControl::SetFontProperty(const LayoutProperty& p, const LayoutContext& context) {
  // A later ParentFont True turns inheritance back on, and SetParent then overwrites any font
  // properties read before it.
  if (p.name == "ParentFont")
    parentFont_ = context.Boolean(p);
  else if (::SetFontProperty(font_, p, context))
    parentFont_ = false;
  else
    return false;
  return true;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Invalidating before and after the change repaints both the area left and the area newly
  // covered.
  Invalidate();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Invalidate();
}

void TControl::SetDesignHeight(int height) {
  // Without a parent the height is used unscaled.
  SetBounds(left_, top_, width_, parent_ ? parent_->ScaleFromDesign(height) : height);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Invalidate();
}

void TControl::Invalidate() {
  // Only graphic controls on a form ask it to repaint here.
  if (parent_ && IsGraphic()) parent_->InvalidateRect(BoundsRect());
}

bool TControl::SetProperty(const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Left") {
    // Bounds from a layout are stored directly rather than through SetBounds, so loading asks for
    // no repaint.
    left_ = context.Scale(context.Number(p));
  } else if (p.name == "Top") {
    top_ = context.Scale(context.Number(p));
  } else if (p.name == "Width") {
    width_ = context.Scale(context.Number(p));
  } else if (p.name == "Height") {
    height_ = context.Scale(context.Number(p));
  } else if (p.name == "Visible") {
    visible_ = context.Boolean(p);
  } else if (p.name == "Enabled") {
    enabled_ = context.Boolean(p);
  } else if (p.name == "Cursor") {
    // Any name other than these three fails as an unknown cursor.
    Cursor = static_cast<TCursor>(context.Named(
        p, {{"crHandPoint", crHandPoint}, {"crDefault", crDefault}, {"crArrow", crArrow}},
        "cursor"));
  } else {
    return false;
  }
  return true;
}
