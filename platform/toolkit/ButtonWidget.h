// The push button's widget. The focused button is drawn as the default one; Enter with no Shift,
// Ctrl or Alt presses it, as Space does. The caption is drawn as labels draw theirs, centred on
// the button.
#pragma once

#include <QPushButton>

#include "Controls.h"

class ButtonWidget : public QPushButton {
 public:
  ButtonWidget(QWidget* parent, const TFont& font);

 protected:
  void paintEvent(QPaintEvent*) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TFont font_;
};
