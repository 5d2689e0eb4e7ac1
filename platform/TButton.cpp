#include "TButton.h"

#include <QKeyEvent>
#include <QPushButton>

#include "TApplication.h"
#include "TForm.h"
#include "TLabel.h"
#include "ToolkitFont.h"
#include "toolkit/EventDispatch.h"

namespace {

// The focused button is drawn as the default one; Enter with no Shift, Ctrl or Alt presses it,
// as Space does.
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

 protected:
  void focusInEvent(QFocusEvent* event) override {
    HandleEvent([&] {
      setDefault(true);
      QPushButton::focusInEvent(event);
    });
  }
  void focusOutEvent(QFocusEvent* event) override {
    HandleEvent([&] {
      setDefault(false);
      QPushButton::focusOutEvent(event);
    });
  }
  void keyPressEvent(QKeyEvent* event) override {
    HandleEvent([&] {
      bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
      Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
      if (enter && held == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
      }
      if (enter) return;  // Shift+Enter and the like press nothing
      QPushButton::keyPressEvent(event);
    });
  }
};

}  // namespace

QWidget* TButton::CreateWidget(QWidget* parent) {
  auto* button = new ButtonWidget(parent);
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

void TButton::SetParent(TForm* form) {
  TControl::SetParent(form);
  if (form) font_ = form->Font;
}

bool TButton::SetProperty(const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Caption")
    SetCaption(context.String(p));
  else if (p.name == "ParentFont")
    context.Boolean(p);
  else if (!SetFontProperty(font_, p, context))
    return TWinControl::SetProperty(p, context);
  return true;
}
