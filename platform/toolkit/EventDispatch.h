// Every event handler of our widgets runs its body through these, so that an exception never
// crosses the toolkit's event loop: it ends at the application's dispatch point, which shows it
// in the error box, and the program goes on.
#pragma once

#include <functional>

class QWidget;

// Keys, the mouse, the wheel, resizes, timers, focus changes, close requests.
void HandleEvent(const std::function<void()>& body);

// A paint of `widget`: the error box waits until the paint has ended, and a paint that keeps
// failing is reported once, not at every repaint that the box itself causes by uncovering it.
void HandlePaint(QWidget* widget, const std::function<void()>& body);
