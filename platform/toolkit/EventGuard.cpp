#include "toolkit/EventGuard.h"

#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

#include "ErrorText.h"
#include "TApplication.h"

namespace {

// Set on a widget whose last paint failed and was reported.
constexpr char kPaintFailed[] = "paintFailed";

int guarded = 0;

// Runs the handling; the message of what it raised, or none.
std::optional<std::string> FailureOf(const std::function<void()>& handling) {
  struct Counted {
    Counted() { ++guarded; }
    ~Counted() { --guarded; }
  } counted;
  try {
    handling();
    return std::nullopt;
  } catch (...) {
    return CurrentExceptionMessage();
  }
}

}  // namespace

bool GuardEvent(const std::function<void()>& handling) {
  const std::optional<std::string> failure = FailureOf(handling);
  if (failure) Application->ShowException(*failure);
  return !failure;
}

void GuardPaint(QWidget* widget, const std::function<void()>& paint) {
  const bool failedBefore = widget->property(kPaintFailed).toBool();
  const std::optional<std::string> failure = FailureOf(paint);
  if (!failure) {
    if (failedBefore) widget->setProperty(kPaintFailed, false);
    return;
  }
  if (failedBefore) return;  // reported already
  widget->setProperty(kPaintFailed, true);
  QTimer::singleShot(0, [message = *failure] { Application->ShowException(message); });
}

int GuardedHandlings() {
  return guarded;
}
