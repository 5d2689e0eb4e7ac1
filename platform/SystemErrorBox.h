// The system-level error box: what the user sees of an exception that escaped the program block.
#pragma once

#include <exception>

// Shows "Application Error" naming the exception's class, where it was raised (the class
// library's exceptions know; for any other, `address`) and its message, modal for the program.
void ShowSystemErrorBox(const std::exception& e, const void* address);
