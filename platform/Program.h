// The frame around a program block: prepares the class library, runs the block, and shows the
// system-level error box for an exception that escapes it.
#pragma once

#include <functional>

// Returns the process exit code: 0 after a normal end, 1 after the system-level error box or
// when there is no display to show windows on.
int RunProgram(const std::function<void()>& programBlock);

// The class library ready for use: the toolkit, the fonts, the application object. Tests make
// one of these; RunProgram makes its own.
class ClassLibrary {
 public:
  ClassLibrary();
  ~ClassLibrary();
  ClassLibrary(const ClassLibrary&) = delete;
  ClassLibrary& operator=(const ClassLibrary&) = delete;
};
