#pragma once

#include <functional>

#include "x_display.h"

namespace xprobe {

// Evaluates `satisfied` now and again after every burst of window-tree changes (creation,
// mapping, reparenting anywhere among the top-level windows) until it holds. False on timeout.
bool wait_for_tree(XDisplay& x, const Deadline& deadline, const std::function<bool()>& satisfied);

}  // namespace xprobe
