// Line breaks as the text box holds them: every one CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of `bytes` with every line break made CR LF.
std::size_t CrLfLength(std::string_view bytes);

// Every lone CR and every lone LF made CR LF; CR LF stays, LF CR is two breaks.
std::string NormalizeLineBreaks(std::string_view bytes);
// The same, given the result's length, CrLfLength(bytes).
std::string NormalizeLineBreaks(std::string_view bytes, std::size_t crLfLength);
