// The toolkit window behind a TForm: paints its graphic controls and passes the mouse on.
#pragma once

#include <QWidget>
#include <optional>

class TForm;

class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm* form);
  TForm* Form() const { return form_; }
  // Moves the window, about to be shown, onto the monitor of the active window as
  // PlaceOnActiveWindowMonitor places it, counting the frames.
  void MoveToMonitorOf(const QWidget* active);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void UpdateCursor(int x, int y);
  TForm* form_;
  int cursor_ = 0;
  // Where the window stood, frame included, when it was last hidden. The toolkit's own idea
  // of a hidden window's place and frame is not to be trusted under a window manager.
  std::optional<QRect> hiddenFrame_;
  QMargins hiddenMargins_;
};
