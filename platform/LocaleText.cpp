#include "LocaleText.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

}  // namespace

std::string CharsetToUtf8(std::string_view text, const char* charset) {
  iconv_t converter = iconv_open("UTF-8", charset);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  // Each character takes at least one byte in and at most four out, as does a replacement.
  std::string out(text.size() * 4, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* next = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(converter, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;  // E2BIG cannot happen, by the size above
    // A byte that is no character of the set, or a character cut off at the end.
    for (char c : std::string_view(kReplacement)) *next++ = c;
    outLeft -= sizeof kReplacement - 1;
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  out.resize(static_cast<std::size_t>(next - out.data()));
  return out;
}

std::string LocaleTextToUtf8(std::string_view text) {
  return CharsetToUtf8(text, nl_langinfo(CODESET));
}
