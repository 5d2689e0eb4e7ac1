/*
 * Gets the system's text for an error number, converts it to UTF-8 and trims blanks, control
 * characters, DEL and periods from its end.
 */
#include "SystemErrorDescription.h"

#include <cstring>

#include "LocaleText.h"

std::string TrimDescriptionEnd(std::string_view text) {
  std::size_t length = text.size();
  while (length > 0) {
    unsigned char c = static_cast<unsigned char>(text[length - 1]);
    // Bytes above 0x7F are kept, so a trailing UTF-8 letter survives.
    if (c > ' ' && c != '.' && c != 0x7F) break;
    --length;
  }
  return std::string(text.substr(0, length));
}

std::string SystemErrorDescription(int error) {
  char buffer[256];
  // In the locale's character set, which need not be UTF-8.
  return TrimDescriptionEnd(LocaleTextToUtf8(strerror_r(error, buffer, sizeof buffer)));
}
