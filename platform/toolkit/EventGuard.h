// The one guard around the handling of an event. Wherever the toolkit calls code of ours (an
// event handler of our widgets, a slot, a window's creation handler), that code runs through one
// of these, once: an exception never crosses the toolkit's event loop, it is shown in the error
// box, and the program goes on. Code inside a guard opens no other; only a loop that it runs (a
// modal window, the error box) guards the events that loop serves.
#pragma once

#include <functional>

class QWidget;

// Runs one event's handling; what it raises, of whatever type, is shown in the error box before
// this returns. Returns false when the handling raised.
bool GuardEvent(const std::function<void()>& handling);

// One paint of `widget`: the error box waits until the paint has ended, and a paint that keeps
// failing is reported once, until a paint of the widget succeeds; the box uncovers the widget
// and so asks for the same paint again.
void GuardPaint(QWidget* widget, const std::function<void()>& paint);

// How many guarded handlings are running at this moment, nested ones counted.
int GuardedHandlings();
