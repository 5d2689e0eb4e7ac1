// The class library ready for use: the toolkit, the fonts, the application object.
#pragma once

// Tests make one of these; RunProgram makes its own.
class ClassLibrary {
 public:
  ClassLibrary();
  ~ClassLibrary();
  ClassLibrary(const ClassLibrary&) = delete;
  ClassLibrary& operator=(const ClassLibrary&) = delete;
};
