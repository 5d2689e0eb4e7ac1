/*
 * Words the two error boxes from an exception: its message, its class name, and where it was
 * raised, given as a module file name and an offset from that module's load address found with
 * dladdr.
 */
#include "ErrorText.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

#include "ProgramPaths.h"

std::string ExceptionMessage(const std::exception& e) {
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->Message;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Out of memory";
  return e.what();
}

std::string CurrentExceptionMessage() {
  try {
    // Rethrowing the exception in flight lets ordinary catch clauses sort it; outside a catch
    // block std::terminate would be called.
    throw;
  } catch (const std::exception& e) {
    return ExceptionMessage(e);
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type) return "Unknown exception";
    int status = 0;
    // The demangled name is released with free; when demangling fails, the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    return std::string("Unknown exception of type ") + (name ? name.get() : type->name());
  }
}

const char* ExceptionClassName(const std::exception& e) {
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->ClassName();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "EOutOfMemory";
  return "Exception";
}

std::string MessageWithPeriod(const std::string& message) {
  if (message.empty()) return message;
  // Every byte of a multi-byte character lies above '.', as every ANSI letter does.
  if (static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string SystemErrorText(const char* className, const std::string& moduleName,
                            std::uintptr_t offset, const std::string& message) {
  char address[32];
  // Only the low 32 bits of the offset are shown, as eight hexadecimal digits: 0x1A2B gives
  // 00001A2B.
  std::snprintf(address, sizeof address, "%08lX", static_cast<unsigned long>(offset & 0xFFFFFFFFu));
  std::string period = (!message.empty() && message.back() != '.') ? "." : "";
  return std::string("Exception ") + className + " in module " + moduleName + " at " + address +
         ".\r\n" + message + period + "\r\n";
}

CodeLocation LocateCode(const void* address) {
  CodeLocation where;
  Dl_info info{};
  // With no module found, the location keeps an empty name and offset 0.
  if (address && dladdr(address, &info) && info.dli_fbase) {
    where.offset = reinterpret_cast<std::uintptr_t>(address) -
                   reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    std::string path = info.dli_fname ? info.dli_fname : "";
    if (path.empty()) path = ModuleFileName();  // the main program's own entry carries no name
    where.module = path.substr(path.find_last_of('/') + 1);
  }
  return where;
}
