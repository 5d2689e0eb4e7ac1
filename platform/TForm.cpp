#include "TForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <exception>

#include "ControlFactory.h"
#include "Exceptions.h"
#include "FontFiles.h"
#include "Resources.h"
#include "SystemColors.h"
#include "TApplication.h"
#include "TLabel.h"
#include "TWinControl.h"
#include "toolkit/FormWindow.h"
#include "toolkit/X11Window.h"

namespace {

// The window font's text height on this screen: the layout's font, at the screen's pixels per
// inch, measured as the text-drawing call measures a line.
int MeasuredTextHeight(const TFont& font, int designPixelsPerInch) {
  int dpi = 96;
  if (QScreen* screen = QGuiApplication::primaryScreen())
    dpi = static_cast<int>(screen->logicalDotsPerInchY() + 0.5);
  int em = (-font.Height * dpi + designPixelsPerInch / 2) / designPixelsPerInch;
  return FontMetrics(font.Name, font.Bold).LineHeight(em);
}

}  // namespace

TForm::TForm(TComponent* owner, std::string layoutResource)
    : TComponent(owner), layoutResource_(std::move(layoutResource)) {}

TForm::~TForm() {
  FreeComponents();  // the controls go before the window they are drawn on
  controls_.clear();
}

QWidget* TForm::Window() const {
  return window_.get();
}

HWND TForm::Handle() {
  return reinterpret_cast<HWND>(window_.get());
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (window_) window_->setWindowTitle(QString::fromStdString(caption_));
}

void TForm::ReadLayout() {
  ResourceData data = FindResourceData(layoutResource_);
  ReadLayout(std::string(reinterpret_cast<const char*>(data.data), data.size));
}

void TForm::ReadLayout(const std::string& text) {
  std::vector<LayoutObject> objects = ParseLayout(text, layoutResource_);
  LayoutContext context;
  context.source = layoutResource_;
  const LayoutObject& self = objects.front();
  if (self.className != ClassName())
    throw EReadError(layoutResource_ + ":" + std::to_string(self.line) + ": the window is " +
                     self.className + ", not " + ClassName());
  Name = self.name;
  int designPixelsPerInch = 96, designTextHeight = 13;
  for (const LayoutProperty& p : self.properties) {
    if (p.name == "PixelsPerInch" || p.name == "TextHeight") {
      int value = context.Number(p);
      if (value <= 0) context.Fail(p, "must be positive");  // both divide
      (p.name == "PixelsPerInch" ? designPixelsPerInch : designTextHeight) = value;
    } else {
      ApplyFormProperty(p, context);
    }
  }
  context.scaleNumerator = scaleNumerator_ = MeasuredTextHeight(Font, designPixelsPerInch);
  context.scaleDenominator = scaleDenominator_ = designTextHeight;
  Font.Height = context.Scale(Font.Height);
  clientWidth_ = context.Scale(clientWidth_);
  clientHeight_ = context.Scale(clientHeight_);

  window_ = std::make_unique<FormWindow>(this);
  window_->setWindowTitle(QString::fromStdString(caption_));
  for (size_t i = 1; i < objects.size(); ++i) CreateControl(objects[i], context);
  // Every field and handler that the window publishes is used by the layout.
  for (const auto& [name, bind] : fields_)
    if (!FindControl(name))
      throw EReadError(layoutResource_ + ": the layout has no control \"" + name + "\"");
  for (const auto& [name, handler] : methods_)
    if (!boundMethods_.contains(name))
      throw EReadError(layoutResource_ + ": the layout binds no event to \"" + name + "\"");
  for (TControl* c : controls_) c->Loaded();
  ChainTabOrder();

  if (autoSize_ && !controls_.empty()) {  // the window takes the extent of its controls
    clientWidth_ = clientHeight_ = 0;
    for (TControl* c : controls_) {
      clientWidth_ = std::max(clientWidth_, c->Left() + c->Width());
      clientHeight_ = std::max(clientHeight_, c->Top() + c->Height());
    }
  }
  window_->setFixedSize(clientWidth_, clientHeight_);
  window_->move(left_, top_);
}

int TForm::ScaleFromDesign(int size) const {
  LayoutContext scale;
  scale.scaleNumerator = scaleNumerator_;
  scale.scaleDenominator = scaleDenominator_;
  return scale.Scale(size);
}

void TForm::ApplyFormProperty(const LayoutProperty& p, const LayoutContext& context) {
  const std::string& n = p.name;
  if (n == "Caption")
    caption_ = context.String(p);
  else if (n == "Left")
    left_ = context.Number(p);
  else if (n == "Top")
    top_ = context.Number(p);
  else if (n == "ClientWidth")
    clientWidth_ = context.Number(p);
  else if (n == "ClientHeight")
    clientHeight_ = context.Number(p);
  else if (n == "Width" || n == "Height")
    context.Number(p);  // the outer size follows the frame
  else if (n == "AutoSize")
    autoSize_ = context.Boolean(p);
  else if (n == "Color")
    Color = context.Color(p);
  else if (SetFontProperty(Font, p, context))
    return;
  else if (n == "OnCreate")
    OnCreate = Method(p, context);
  else
    context.Fail(p, std::string("unknown property of ") + ClassName());
}

TNotifyEvent TForm::Method(const LayoutProperty& p, const LayoutContext& context) {
  auto it = methods_.find(context.Word(p));
  if (it == methods_.end())
    context.Fail(p, std::string("no handler \"") + p.value.text + "\" in " + ClassName());
  boundMethods_.insert(it->first);
  return it->second;
}

void TForm::CreateControl(const LayoutObject& object, const LayoutContext& context) {
  if (FindControl(object.name))
    throw EReadError(layoutResource_ + ":" + std::to_string(object.line) + ": a second \"" +
                     object.name + "\"");
  TControl* control = CreateControlOfClass(object.className, this);
  if (!control)
    throw EReadError(layoutResource_ + ":" + std::to_string(object.line) + ": unknown class " +
                     object.className);
  control->Name = object.name;
  controls_.push_back(control);
  control->SetParent(this);
  for (const LayoutProperty& p : object.properties) {
    if (p.name == "OnClick")
      control->OnClick = Method(p, context);
    else if (!control->SetProperty(p, context))
      context.Fail(p, std::string("unknown property of ") + control->ClassName());
  }
  auto field = fields_.find(object.name);
  if (field != fields_.end() && !field->second(control))
    throw EReadError(layoutResource_ + ":" + std::to_string(object.line) + ": \"" + object.name +
                     "\" is not of the class that " + ClassName() + " declares");
}

void TForm::ChainTabOrder() {
  std::vector<TWinControl*> chain;
  for (TControl* c : controls_)
    if (auto* w = dynamic_cast<TWinControl*>(c)) chain.push_back(w);
  std::stable_sort(chain.begin(), chain.end(),
                   [](TWinControl* a, TWinControl* b) { return a->TabOrder < b->TabOrder; });
  for (size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1]->Widget(), chain[i]->Widget());
}

TControl* TForm::FindControl(const std::string& name) const {
  for (TControl* c : controls_)
    if (c->Name == name) return c;
  return nullptr;
}

void TForm::Show() {
  // Only the main window carries the program's task bar button: the others belong to it, as
  // the window system understands it (transient for it, kept above it, no button of their own).
  // The toolkit writes that relation only for dialog-type windows; the frame keeps every box.
  TForm* main = Application ? Application->MainForm() : nullptr;
  bool owned = main && main != this && main->Window()->windowHandle();
  constexpr Qt::WindowFlags kOwnedWindow = Qt::Dialog | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                           Qt::WindowCloseButtonHint;
  if (owned && window_->windowFlags() != kOwnedWindow) window_->setWindowFlags(kOwnedWindow);
  if (owned) {
    // It opens on the monitor of the program's active window: the one the window system made
    // active, or else the main window, active from its showing on. Moved before its window
    // system window is first made, so that the window manager places the frame where asked.
    QWidget* active = QApplication::activeWindow();
    if (!active || active == window_.get()) active = main->Window();
    if (active->isVisible()) window_->MoveToMonitorOf(active);
  }
  window_->winId();  // the window system's window, made now
  SetX11Identity(window_.get(), Application ? Application->Title : std::string());
  if (owned) {
    window_->windowHandle()->setTransientParent(main->Window()->windowHandle());
    SetX11SkipTaskbar(window_.get());
  }
  window_->show();
}

void TForm::Hide() {
  window_->hide();
}

bool TForm::Visible() const {
  return window_ && window_->isVisible();
}

void TForm::Close() {
  if (modal_)
    ModalResult = mrCancel;
  else if (Application && Application->MainForm() == this)
    Application->Terminate();
  else
    Hide();
}

void TForm::CloseRequested() {
  if (window_->isEnabled()) Close();  // a window disabled by a modal one takes no close request
}

int TForm::ShowModal() {
  if (Visible() || modal_ || !window_->isEnabled())
    throw EInvalidOperation("Cannot make a visible window modal");
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  // Every other visible, enabled window of the program is disabled meanwhile.
  QWidget* active = QApplication::activeWindow();
  std::vector<QWidget*> disabled;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != window_.get() && w->isVisible() && w->isEnabled()) {
      w->setEnabled(false);
      disabled.push_back(w);
    }
  }
  modal_ = true;
  ModalResult = mrNone;
  // The toolkit knows the window as modal too: it tells the window manager, which then keeps
  // the window above the others and gives it the focus that a click on them would give, and
  // passes on to it any focus that a disabled window gets.
  window_->setWindowModality(Qt::ApplicationModal);
  Show();
  window_->raise();
  window_->activateWindow();
  while (ModalResult == mrNone) {
    if (Application && Application->Terminated()) {
      ModalResult = mrCancel;
      break;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  Hide();
  window_->setWindowModality(Qt::NonModal);
  modal_ = false;
  for (QWidget* w : disabled) w->setEnabled(true);
  if (active && active != window_.get()) active->activateWindow();
  return ModalResult;
}

void TForm::InvalidateRect(const TRect& r) {
  if (window_) window_->update(r.Left, r.Top, r.Width(), r.Height());
}

TControl* TForm::ControlAtPos(int x, int y) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->IsGraphic() && c->Visible() && c->Enabled() && c->BoundsRect().Contains(x, y)) return c;
  }
  return nullptr;
}

TCursor TForm::CursorAt(int x, int y) const {
  TControl* c = ControlAtPos(x, y);
  return c ? c->Cursor : crDefault;
}

void TForm::MouseDown(int button, int x, int y, bool doubleClick) {
  if (button != 1) return;  // only the left button clicks
  captured_ = ControlAtPos(x, y);
  // The second press of a double click is not a click: its release runs nothing.
  clickPending_ = captured_ && !doubleClick;
}

void TForm::MouseUp(int button, int x, int y) {
  if (button != 1 || !captured_) return;
  TControl* control = captured_;
  bool click = clickPending_ && control->BoundsRect().Contains(x, y);
  captured_ = nullptr;
  clickPending_ = false;
  if (click && control->OnClick) control->OnClick(control);
}

void TForm::PaintControls(QPainter& painter, const TRect& area) {
  painter.fillRect(area.Left, area.Top, area.Width(), area.Height(),
                   QColor::fromRgb(ColorToRGB(Color)));
  // A control that fails to paint leaves its box in the window's colour; the others are painted
  // all the same, and the first failure goes on to the paint's guard.
  std::exception_ptr failure;
  for (TControl* c : controls_) {
    if (!c->IsGraphic() || !c->Visible()) continue;
    TRect b = c->BoundsRect();
    if (b.Right <= area.Left || b.Left >= area.Right || b.Bottom <= area.Top ||
        b.Top >= area.Bottom)
      continue;
    painter.save();
    painter.setClipRect(b.Left, b.Top, b.Width(), b.Height(), Qt::IntersectClip);
    try {
      c->Paint(painter);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
    painter.restore();
  }
  if (failure) std::rethrow_exception(failure);
}
