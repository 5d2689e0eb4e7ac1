#include "TButton.h"

#include "toolkit/ButtonWidget.h"
#include "toolkit/ToolkitFont.h"

QWidget* TButton::CreateWidget(QWidget* parent) {
  auto* button = new ButtonWidget(parent, font_, [this] { Click(); });
  button->setFocusPolicy(Qt::StrongFocus);
  button->setText(QString::fromStdString(caption_));
  // The caption keeps the face, size and weight of the layout's font, but the button's own
  // colours: text in the button-text colour on the button face.
  button->setFont(ToolkitFont(font_));
  return button;
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (widget_) static_cast<QPushButton*>(widget_)->setText(QString::fromStdString(caption_));
}

bool TButton::SetProperty(const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Caption")
    SetCaption(context.String(p));
  else if (!SetFontProperty(p, context))
    return TWinControl::SetProperty(p, context);
  return true;
}
