#include "toolkit/ButtonWidget.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "TextFace.h"
#include "toolkit/EventDispatch.h"

ButtonWidget::ButtonWidget(QWidget* parent, const TFont& font) : QPushButton(parent), font_(font) {
  setAutoDefault(false);
}

void ButtonWidget::paintEvent(QPaintEvent*) {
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

void ButtonWidget::focusInEvent(QFocusEvent* event) {
  HandleEvent([&] {
    setDefault(true);
    QPushButton::focusInEvent(event);
  });
}

void ButtonWidget::focusOutEvent(QFocusEvent* event) {
  HandleEvent([&] {
    setDefault(false);
    QPushButton::focusOutEvent(event);
  });
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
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
