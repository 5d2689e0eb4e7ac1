#include "TMemo.h"

#include "Exceptions.h"
#include "MemoText.h"
#include "SystemColors.h"
#include "TextFace.h"
#include "TextFile.h"
#include "toolkit/MemoWidget.h"

QWidget* TMemo::CreateWidget(QWidget* parent) {
  auto* editor = new MemoWidget(parent, TextFace::Of(font_));
  editor->SetColors(ColorToRGB(Color), ColorToRGB(font_.Color));
  return editor;
}

// The design text once the box has its size, so that it is wrapped at that width alone.
void TMemo::Loaded() {
  TWinControl::Loaded();
  Editor()->SetText(designText_);
}

MemoWidget* TMemo::Editor() const {
  return static_cast<MemoWidget*>(widget_);
}

const std::string& TMemo::Text() const {
  static const std::string none;
  return widget_ ? Editor()->Text() : none;
}

void TMemo::SetText(std::string text) {
  size_t end = text.find('\0');  // the box ends its text at a NUL
  if (end != std::string::npos) text.resize(end);
  if (text.size() > kMemoCapacity) throw EInvalidOperation("Text exceeds memo capacity");
  Editor()->SetText(std::move(text));
}

void TMemo::LoadLinesFromFile(const std::string& name) {
  std::string text = LoadTextFile(name, kMemoCapacity);
  if (text == Text()) return;  // the same text: caret, selection and scroll position stay
  SetText(std::move(text));
}

bool TMemo::SetProperty(const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Color") {
    Color = context.Color(p);
  } else if (p.name == "Lines") {
    designText_ += context.String(p) + "\r\n";  // one property per line, in order
  } else if (p.name == "ScrollBars") {
    if (context.Word(p) != "ssVertical") context.Fail(p, "only ssVertical is supported");
  } else if (!SetFontProperty(p, context)) {
    return TWinControl::SetProperty(p, context);
  }
  return true;
}
