// The system's description of an error number, as the error boxes quote it.
#pragma once

#include <string>
#include <string_view>

// The system's description of an error number in UTF-8, without blanks, control characters and
// periods at its end.
std::string SystemErrorDescription(int error);

// `text` without the blanks, control characters and periods at its end.
std::string TrimDescriptionEnd(std::string_view text);
