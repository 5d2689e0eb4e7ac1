// Collects the exit status of the programs we start, so that none lingers as a zombie.
#pragma once

#include <sys/types.h>

// Hands a started child over to be collected whenever it ends. One thread watches every
// child; when that thread or a child's process descriptor cannot be had, the child is
// collected later (at the next start, or by the watcher looking again each second), never
// reported as an error: the program has started all the same.
void CollectWhenEnded(pid_t child);

// Collects the children handed over that have ended, when no watcher does: called before a
// start and after a failed one, so that an ended child does not count against the process
// limit that the start runs into.
void CollectEndedChildren();
