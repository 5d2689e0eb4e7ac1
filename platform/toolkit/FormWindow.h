// The toolkit window behind a TForm: paints its graphic controls and passes the mouse on.
#pragma once

#include <QWidget>

class TForm;

class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm* form);
  TForm* Form() const { return form_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void UpdateCursor(int x, int y);
  TForm* form_;
  int cursor_ = 0;
};
