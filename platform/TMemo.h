// A multi-line text box: editable, word-wrapped, with a vertical scroll bar, holding text in
// the ANSI code page with CR LF line breaks.
#pragma once

#include <string>
#include <string_view>

#include "TWinControl.h"

class MemoWidget;

class TMemo : public TWinControl {
 public:
  using TWinControl::TWinControl;
  const char* ClassName() const override { return "TMemo"; }

  TColor Color = clWindow;

  // The text as the box holds it now, what the user typed included.
  const std::string& Text() const;
  // Replaces the lines as a whole with the text up to its first NUL byte, shown from its first
  // line; raises EInvalidOperation when the text exceeds the box's capacity.
  void SetText(std::string text);
  // Loads a text file into the box, replacing its lines unless the file's text equals them (then
  // the caret and the scroll position stay). Raises EFOpenError when the file cannot be opened.
  void LoadLinesFromFile(const std::string& name);

  bool SetProperty(const LayoutProperty& p, const LayoutContext& context) override;
  void Loaded() override;
  MemoWidget* Editor() const;

 protected:
  QWidget* CreateWidget(QWidget* parent) override;

 private:
  std::string designText_;
};
