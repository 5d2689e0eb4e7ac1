// Controls: the common base, and graphic controls that the form paints itself.
#pragma once

#include <initializer_list>
#include <string>

#include "Classes.h"
#include "LayoutReader.h"

class QPainter;
class TForm;

struct TFont {
  std::string Name = "Tahoma";
  int Height = -11;  // negative: the character (em) height in pixels
  bool Bold = false;
  TColor Color = clWindowText;
  bool operator==(const TFont&) const = default;
};

// What a control needs while its layout properties are applied.
struct LayoutContext {
  int scaleNumerator = 13;    // the window font's measured text height
  int scaleDenominator = 13;  // the layout's stored text height
  int Scale(long long v) const;
  [[noreturn]] void Fail(const LayoutProperty& p, const std::string& what) const;
  int Number(const LayoutProperty& p) const;
  bool Boolean(const LayoutProperty& p) const;
  std::string String(const LayoutProperty& p) const;
  std::string Word(const LayoutProperty& p) const;
  TColor Color(const LayoutProperty& p) const;
  // The value of one of `names`; any other name fails as an unknown `what`.
  struct NamedValue {
    const char* name;
    long long value;
  };
  long long Named(const LayoutProperty& p, std::initializer_list<NamedValue> names,
                  const char* what) const;
  std::string source;
};

// The font properties of a layout, for a window's font or a control's own.
bool SetFontProperty(TFont& font, const LayoutProperty& p, const LayoutContext& context);

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  // In pixels of this screen, as the getters above give them.
  virtual void SetBounds(int left, int top, int width, int height);
  // The height as handlers set it: in pixels at the layout's design resolution (96 per inch),
  // scaled like the layout (by the parent form's measured text height over the stored one).
  void SetDesignHeight(int height);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }

  TCursor Cursor = crDefault;
  TNotifyEvent OnClick;

  // The control's font: the window's while ParentFont holds, else its own.
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }

  TForm* Parent() const { return parent_; }
  // Places the control on a window; a control with ParentFont takes the window's font.
  void SetParent(TForm* form);

  // Applies one layout property; returns false when this class has no such property.
  virtual bool SetProperty(const LayoutProperty& p, const LayoutContext& context);
  // Called once the whole layout has been read.
  virtual void Loaded() {}
  // True for controls that the form paints and hit-tests itself.
  virtual bool IsGraphic() const { return false; }
  virtual void Paint(QPainter&) {}

  void Invalidate();

 protected:
  // ParentFont and the font properties, for the classes that publish a font; a font property
  // ends ParentFont.
  bool SetFontProperty(const LayoutProperty& p, const LayoutContext& context);
  TFont font_;
  bool parentFont_ = true;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TForm* parent_ = nullptr;
};

class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
  bool IsGraphic() const override { return true; }
};
