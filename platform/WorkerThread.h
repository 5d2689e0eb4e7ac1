// Threads that do work beside the user-interface thread, where one can be made.
#pragma once

#include <functional>

// Runs `work` on a detached thread of its own. Returns false, with `work` not run, when no
// thread can be made (at the per-user process limit, or out of memory): the caller then does
// without one.
bool StartWorkerThread(std::function<void()> work);

// Tests stand in for the system's thread creation: while the hook is set it is asked first,
// and a false answer refuses the thread as the system would.
using ThreadCreationHook = std::function<bool()>;
void SetThreadCreationHook(ThreadCreationHook hook);
