#include "TButton.h"

#include "TApplication.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/ToolkitFont.h"

QWidget* TButton::CreateWidget(QWidget* parent) {
  auto* button = new ButtonWidget(parent, font_);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setText(QString::fromStdString(caption_));
  // The caption keeps the face, size and weight of the layout's font, but the button's own
  // colours: text in the button-text colour on the button face.
  button->setFont(ToolkitFont(font_));
  QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
  return button;
}

void TButton::Click() {
  if (OnClick) Application->Dispatch(OnClick, this);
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
