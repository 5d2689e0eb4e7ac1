// Data compiled into the program: window layouts, pictures, fonts.
#pragma once

#include <cstddef>
#include <string>

struct ResourceData {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
};

// The resource of that name ("art/background.jpg"); raises EReadError when there is none.
ResourceData FindResourceData(const std::string& name);
