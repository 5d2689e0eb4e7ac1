#include "Exceptions.h"

// Not inlined, so that the return address is the code that raised the exception.
__attribute__((noinline)) Exception::Exception(std::string message)
    : Message(std::move(message)), address_(__builtin_return_address(0)) {}
