// The system's ANSI code page, Windows-1251 (Cyrillic), and UTF-16.
#pragma once

#include <string>
#include <string_view>

// Bytes of the code page as UTF-16, one character a byte. 0x98, the one byte the code page
// leaves unassigned, becomes U+0098, as Windows converts it, so that every byte comes back.
std::u16string AnsiToUnicode(std::string_view bytes);
char16_t AnsiCharToUnicode(unsigned char byte);

// UTF-16 to the code page; a character the code page lacks (a surrogate pair counting as one
// character) becomes `replacement`.
std::string UnicodeToAnsi(std::u16string_view text, char replacement = '?');

// The small letter that the code page's lower-casing makes of `c`: the capitals of the code page,
// Latin and Cyrillic alike, become their small letters; every other character, and a capital
// the code page lacks, stays as it is.
char16_t AnsiLowerCase(char16_t c);
