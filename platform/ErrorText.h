// The wording of the two error boxes.
#pragma once

#include <exception>
#include <string>

#include "Exceptions.h"

// What the boxes say of an exception: the class library's own message; for an allocation
// failure "Out of memory", whatever the runtime calls it; otherwise the exception's text.
std::string ExceptionMessage(const std::exception& e);
// The same for the exception being handled (called inside a catch block), whatever was thrown:
// a value that is not an exception is named by its type.
std::string CurrentExceptionMessage();
// The class name the system-level box gives it: "EOutOfMemory" for an allocation failure,
// "Exception" for another exception that is not the class library's.
const char* ExceptionClassName(const std::exception& e);

// The message as the error box shows it: a period is added when the message is not empty and
// its last character's code lies above that of the period.
std::string MessageWithPeriod(const std::string& message);

// "Exception <class> in module <module> at <offset>.\r\n<message><period>\r\n"
std::string SystemErrorText(const char* className, const std::string& moduleName,
                            std::uintptr_t offset, const std::string& message);

// The module file name and the offset of `address` inside it.
struct CodeLocation {
  std::string module;
  std::uintptr_t offset = 0;
};
CodeLocation LocateCode(const void* address);
