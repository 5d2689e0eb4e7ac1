// What the toolkit reports, and which of its reports end the program. The toolkit tells of
// trouble in messages; some mean that the program cannot go on: the X display was lost (every
// logout does this, and then the toolkit calls exit() itself), a thread could not be made (the
// toolkit would wait for it forever), or a fatal error (the toolkit would abort). Each of those
// ends the program with one line on standard error and status 1, never by a signal or a hang.
#pragma once

#include <string>

// From now on, for the program titled `title`: the toolkit's messages are watched. Called before
// the toolkit object is made; until ToolkitStarted, the messages are held back, so that a start
// that fails says one line only. `release` frees what holds toolkit resources, before an end
// once the toolkit has started.
void WatchToolkitMessages(const std::string& title, void (*release)());
// The toolkit has started: the messages held back are passed on.
void ToolkitStarted();
// Gives the toolkit's messages back to the handler that had them before.
void StopWatchingToolkitMessages();

// Ends the program as a lost display does: "<title>: <why>" on standard error, what holds
// toolkit resources freed, status 1. For what the program cannot go on from, as when there is
// no memory left to show an error box with.
[[noreturn]] void EndProgram(const std::string& why);
