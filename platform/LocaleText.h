// Text that the C library gives in the character set of the user's locale (the system's error
// descriptions among others), made UTF-8, the encoding in which our message boxes take text.
#pragma once

#include <string>
#include <string_view>

// `text`, in the character set that `charset` names (as iconv knows it), as UTF-8. A byte that
// does not convert becomes U+FFFD; under a character set that iconv does not know, the text
// stays as it is.
std::string CharsetToUtf8(std::string_view text, const char* charset);

// `text`, in the character set of the current locale (nl_langinfo(CODESET)), as UTF-8.
std::string LocaleTextToUtf8(std::string_view text);
