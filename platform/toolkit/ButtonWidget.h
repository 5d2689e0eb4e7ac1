// The push button's widget. The focused button is drawn as the default one; Enter with no Shift,
// Ctrl or Alt presses it, as Space does. The caption is drawn as labels draw theirs, centred on
// the button.
#pragma once

#include <QPushButton>
#include <functional>

#include "Controls.h"

class QStyleOptionButton;
class QStylePainter;

class ButtonWidget : public QPushButton {
 public:
  // `click` runs, through the event guard, at every press: by the mouse, Space or Enter.
  ButtonWidget(QWidget* parent, const TFont& font, std::function<void()> click);

 protected:
  void paintEvent(QPaintEvent*) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PaintCaption(QStylePainter& painter, const QStyleOptionButton& option,
                    const QString& caption);
  TFont font_;
  std::function<void()> click_;
};
