#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

#include "idle_watch.h"
#include "x_display.h"

namespace xprobe {

using EventHandler = std::function<void(const XEvent& event, double t_ms)>;

// Samples the process's CPU time every few milliseconds into `watch`, handing X events to
// `on_event` in between, until `watch` sees it idle; returns that time. Nullopt if the deadline
// passes first; throws if the process ends.
std::optional<double> wait_until_idle(XDisplay& x, pid_t pid, IdleWatch& watch,
                                      const Deadline& deadline, const EventHandler& on_event);

// IdleWatch started now for `pid`; throws if there is no such process.
IdleWatch start_idle_watch(pid_t pid);

}  // namespace xprobe
