// Characters of UTF-8, the encoding of file names and of the toolkit's texts.
#pragma once

#include <string>
#include <string_view>

struct Utf8Char {
  char32_t code = 0;
  size_t length = 0;  // 0: the bytes at that place are no well-formed character
};

// The character that starts at `at`.
Utf8Char DecodeUtf8(std::string_view text, size_t at);
std::string EncodeUtf8(char32_t code);
