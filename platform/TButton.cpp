#include "TButton.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "TApplication.h"
#include "TextFace.h"
#include "toolkit/EventDispatch.h"
#include "toolkit/ToolkitFont.h"

namespace {

// The focused button is drawn as the default one; Enter with no Shift, Ctrl or Alt presses it,
// as Space does. The caption is drawn as labels draw theirs, centred on the button.
class ButtonWidget : public QPushButton {
 public:
  ButtonWidget(QWidget* parent, const TFont& font) : QPushButton(parent), font_(font) {
    setAutoDefault(false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const TextFace& face = TextFace::Of(font_);
    const std::u16string_view text(reinterpret_cast<const char16_t*>(caption.utf16()),
                                   static_cast<size_t>(caption.size()));
    const TSize size = face.MeasureCaption(text);
    QRect box = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown())
      box.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                    style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const QColor color =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    face.DrawCaption(painter, box.x() + (box.width() - size.cx) / 2,
                     box.y() + (box.height() - size.cy) / 2, text, color.rgb() & 0xFFFFFFu);
  }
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

 private:
  TFont font_;
};

}  // namespace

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
