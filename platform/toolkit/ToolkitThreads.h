// The threads the toolkit needs beside the program's own: made while it starts, so that a
// program that cannot have them ends before it shows a window (the toolkit would wait for a
// thread that was never made, for ever), and kept for the program's life.
#pragma once

// The accessibility bridge's session-bus thread, and the threads that scale and convert
// pictures. A thread refused is reported by the toolkit, which ends the program.
void MakeToolkitThreads();
