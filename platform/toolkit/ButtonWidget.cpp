#include "toolkit/ButtonWidget.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "TextFace.h"
#include "toolkit/EventGuard.h"

// The paint and the click are the button's only code that can raise, and each has its guard.
// Keys and focus changes only ask the toolkit, which calls the click's guard when a key presses
// the button.

ButtonWidget::ButtonWidget(QWidget* parent, const TFont& font, std::function<void()> click)
    : QPushButton(parent), font_(font), click_(std::move(click)) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, [this] { GuardEvent(click_); });
}

void ButtonWidget::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  // The caption fails alone: the button's face stays drawn.
  GuardPaint(this, [&] { PaintCaption(painter, option, caption); });
}

void ButtonWidget::PaintCaption(QStylePainter& painter, const QStyleOptionButton& option,
                                const QString& caption) {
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
  setDefault(true);
  QPushButton::focusInEvent(event);
}

void ButtonWidget::focusOutEvent(QFocusEvent* event) {
  setDefault(false);
  QPushButton::focusOutEvent(event);
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
  if (enter && held == Qt::NoModifier && !event->isAutoRepeat()) {
    click();
    return;
  }
  if (enter) return;  // Shift+Enter and the like press nothing
  QPushButton::keyPressEvent(event);
}
