/*
 * Parses the line-based layout text into objects. Each "object <name> <class>" line opens one,
 * "end" closes it, and every other line inside is a property name followed by its value. Blank
 * lines and lines starting with '#' are skipped, objects cannot nest, and any error raises
 * EReadError naming the source and line. A value is a quoted string with a few escapes, a whole
 * number or a bare word.
 */
#include "LayoutReader.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "Exceptions.h"

namespace {

class Parser {
 public:
  Parser(const std::string& source) : source_(source) {}

  [[noreturn]] void Fail(int line, const std::string& what) const {
    throw EReadError(source_ + ":" + std::to_string(line) + ": " + what);
  }

  LayoutValue ParseValue(const std::string& text, int line) const {
    LayoutValue v;
    if (text.empty()) Fail(line, "missing value");
    if (text.front() == '"') {
      v.kind = LayoutValue::String;
      size_t i = 1;
      for (; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] != '\\') {
          v.text += text[i];
          continue;
        }
        // A backslash as the last character ends the loop, and the value is then reported as an
        // unclosed string.
        if (++i >= text.size()) break;
        switch (text[i]) {
          case 't':
            v.text += '\t';
            break;
          case 'n':
            v.text += '\n';
            break;
          case '"':
            v.text += '"';
            break;
          case '\\':
            v.text += '\\';
            break;
          default:
            Fail(line, std::string("unknown escape \\") + text[i]);
        }
      }
      if (i >= text.size()) Fail(line, "string without closing quotation mark");
      if (i + 1 != text.size()) Fail(line, "text after the closing quotation mark");
      return v;
    }
    // A leading minus counts only when a digit follows; "-" alone or "-x" falls through to the
    // word check and fails there, since '-' is not allowed in words.
    size_t start = text[0] == '-' ? 1 : 0;
    if (start < text.size() && std::isdigit(static_cast<unsigned char>(text[start]))) {
      for (size_t i = start; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) Fail(line, "bad number " + text);
      v.kind = LayoutValue::Number;
      const char* last = text.data() + text.size();
      // from_chars rejects digits whose value lies beyond the range of the number field.
      if (std::from_chars(text.data(), last, v.number).ec != std::errc())
        Fail(line, "number out of range " + text);
      return v;
    }
    for (char c : text)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.')
        Fail(line, "bad value " + text);
    // Words may hold letters, digits, '_' and '.', so names such as clBtnFace or fsBold pass as
    // they stand.
    v.kind = LayoutValue::Word;
    v.text = text;
    return v;
  }

 private:
  std::string source_;
};

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

std::vector<LayoutObject> ParseLayout(const std::string& text, const std::string& source) {
  Parser parser(source);
  std::vector<LayoutObject> objects;
  bool open = false;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    std::string s = Trim(raw);
    if (s.empty() || s[0] == '#') continue;
    size_t gap = s.find_first_of(" \t");
    std::string key = s.substr(0, gap);
    // A property line holding only a key gets an empty value, which ParseValue rejects as missing.
    std::string rest = gap == std::string::npos ? "" : Trim(s.substr(gap));
    if (key == "object") {
      if (open) parser.Fail(line, "object inside object (missing end)");
      size_t g = rest.find_first_of(" \t");
      if (g == std::string::npos) parser.Fail(line, "object needs a name and a class");
      LayoutObject o;
      o.name = rest.substr(0, g);
      // The class is everything after the name, so any extra words become part of it.
      o.className = Trim(rest.substr(g));
      o.line = line;
      objects.push_back(o);
      open = true;
    } else if (key == "end") {
      if (!open) parser.Fail(line, "end without object");
      open = false;
    } else {
      if (!open) parser.Fail(line, "property outside an object");
      // Properties go to the last object, which is the one open.
      objects.back().properties.push_back({key, parser.ParseValue(rest, line), line});
    }
  }
  if (open) parser.Fail(line, "missing end");
  // An empty layout fails with the count of lines read.
  if (objects.empty()) parser.Fail(line, "no objects");
  return objects;
}
