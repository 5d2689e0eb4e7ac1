// The class library's exceptions. Each remembers where in the code it was raised, for the
// system-level error box.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "Classes.h"

class Exception : public TObject, public std::exception {
 public:
  // Records its caller's address. The classes below have their constructors inlined even
  // unoptimised, so that their caller, the raising code, is the one recorded.
  explicit Exception(std::string message);
  const char* ClassName() const override { return "Exception"; }
  const char* what() const noexcept override { return Message.c_str(); }
  const void* Address() const { return address_; }

  std::string Message;

 private:
  const void* address_;
};

// A file that could not be opened.
class EFOpenError : public Exception {
 public:
  [[gnu::always_inline]] explicit EFOpenError(std::string message)
      : Exception(std::move(message)) {}
  const char* ClassName() const override { return "EFOpenError"; }
};

// An operation that the object cannot do in its present state.
class EInvalidOperation : public Exception {
 public:
  [[gnu::always_inline]] explicit EInvalidOperation(std::string message)
      : Exception(std::move(message)) {}
  const char* ClassName() const override { return "EInvalidOperation"; }
};

// A window layout that cannot be read or does not fit its window class.
class EReadError : public Exception {
 public:
  [[gnu::always_inline]] explicit EReadError(std::string message) : Exception(std::move(message)) {}
  const char* ClassName() const override { return "EReadError"; }
};

// A picture that cannot be decoded.
class EInvalidGraphic : public Exception {
 public:
  [[gnu::always_inline]] explicit EInvalidGraphic(std::string message)
      : Exception(std::move(message)) {}
  const char* ClassName() const override { return "EInvalidGraphic"; }
};
