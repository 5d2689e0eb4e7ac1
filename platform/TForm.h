// A top-level window built from its window layout.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Controls.h"
#include "WinTypes.h"

class QWidget;
class FormWindow;

class TForm : public TComponent {
 public:
  // `layoutResource` names the compiled-in layout the window is built from.
  TForm(TComponent* owner, std::string layoutResource);
  ~TForm() override;

  // Reads the layout: creates the controls in order, binds fields and handlers by name, and
  // takes the size of the controls. Raises EReadError naming whatever does not fit.
  void ReadLayout();
  // The same from the layout's text; the name given at construction names it in errors.
  void ReadLayout(const std::string& text);

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Left() const { return left_; }
  int Top() const { return top_; }
  TColor Color = clBtnFace;
  TFont Font;
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  // The scale applied to the layout: the window font's measured text height over the stored one.
  int ScaleNumerator() const { return scaleNumerator_; }
  int ScaleDenominator() const { return scaleDenominator_; }
  // A size at the layout's design resolution in pixels of this screen, rounded as the layout's.
  int ScaleFromDesign(int size) const;

  TNotifyEvent OnCreate;

  HWND Handle();
  void Show();
  void Hide();
  bool Visible() const;
  // Asks the window to close: the main window ends the program, a modal window ends its
  // modal display, any other is hidden.
  void Close();
  // Shows the window modally and returns its modal result.
  int ShowModal();
  int ModalResult = mrNone;

  const std::vector<TControl*>& Controls() const { return controls_; }
  TControl* FindControl(const std::string& name) const;

  // Graphic controls: painting and the mouse.
  void InvalidateRect(const TRect& rect);
  // The control under the mouse: the last visible, enabled graphic control whose box holds
  // the point, or none (the window itself).
  TControl* ControlAtPos(int x, int y) const;
  TCursor CursorAt(int x, int y) const;
  void MouseDown(int button, int x, int y, bool doubleClick);
  void MouseUp(int button, int x, int y);
  void CancelMouseCapture() { captured_ = nullptr; }

  QWidget* Window() const;

 protected:
  // Publishes a field, bound to the layout's control of the same name and class.
  template <class T>
  void Publish(const char* name, T*& field) {
    fields_[name] = [&field](TComponent* c) { return (field = dynamic_cast<T*>(c)) != nullptr; };
  }
  // Publishes a handler, bound by name to the events of the layout.
  template <class F>
  void Publish(const char* name, void (F::*method)(TObject*)) {
    F* self = static_cast<F*>(this);
    methods_[name] = [self, method](TObject* sender) { (self->*method)(sender); };
  }

 private:
  friend class FormWindow;
  friend class TApplication;
  void PaintControls(QPainter& painter, const TRect& area);
  void ApplyFormProperty(const LayoutProperty& p, const LayoutContext& context);
  TNotifyEvent Method(const LayoutProperty& p, const LayoutContext& context);
  void CreateControl(const LayoutObject& object, const LayoutContext& context);
  void CloseRequested();
  void ChainTabOrder();

  std::string layoutResource_;
  std::string caption_;
  int left_ = 0, top_ = 0;
  int clientWidth_ = 0, clientHeight_ = 0;
  bool autoSize_ = false;
  int scaleNumerator_ = 13;
  int scaleDenominator_ = 13;
  bool modal_ = false;
  std::vector<TControl*> controls_;
  std::map<std::string, std::function<bool(TComponent*)>> fields_;
  std::map<std::string, TNotifyEvent> methods_;
  std::set<std::string> boundMethods_;  // the handlers that the layout has bound
  TControl* captured_ = nullptr;
  bool clickPending_ = false;
  std::unique_ptr<FormWindow> window_;
};
