#include "toolkit/EventDispatch.h"

#include <QWidget>

#include "TApplication.h"

namespace {

// Set on a widget whose last paint failed and was reported.
constexpr char kPaintFailed[] = "paintFailed";

}  // namespace

void HandleEvent(const std::function<void()>& body) {
  Application->HandleMessage(body);
}

void HandlePaint(QWidget* widget, const std::function<void()>& body) {
  const bool failedBefore = widget->property(kPaintFailed).toBool();
  if (!failedBefore) {
    if (!Application->HandleMessage(body, true)) widget->setProperty(kPaintFailed, true);
    return;
  }
  try {
    body();
    widget->setProperty(kPaintFailed, false);
  } catch (const std::exception&) {
    // Reported already; the box would uncover the widget and so ask for this paint again.
  }
}
