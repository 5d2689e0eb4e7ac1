#include "window_props.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <vector>

namespace xprobe {
namespace {

struct Property {
  Atom type = None;
  int format = 0;
  std::vector<unsigned char> bytes;  // format 8 only
  std::vector<long> items;           // format 32 only, as Xlib hands them out: one long each
};

std::optional<Property> get_property(XDisplay& x, Window w, Atom name) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x.get(), w, name, 0, 1 << 20, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success) {
    return std::nullopt;
  }
  if (type == None) {
    if (data) XFree(data);
    return std::nullopt;
  }
  Property p;
  p.type = type;
  p.format = format;
  if (format == 8) p.bytes.assign(data, data + count);
  if (format == 32)
    p.items.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
  XFree(data);
  return p;
}

std::string latin1_to_utf8(const std::vector<unsigned char>& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string compound_to_utf8(XDisplay& x, const Property& p) {
  XTextProperty prop{};
  prop.value = const_cast<unsigned char*>(p.bytes.data());
  prop.encoding = p.type;
  prop.format = 8;
  prop.nitems = p.bytes.size();
  char** list = nullptr;
  int count = 0;
  std::string out;
  if (Xutf8TextPropertyToTextList(x.get(), &prop, &list, &count) >= Success && list) {
    for (int i = 0; i < count; ++i) out += list[i];
    XFreeStringList(list);
  }
  return out;
}

// A text property in UTF-8 whatever its declared encoding.
std::optional<std::string> read_text(XDisplay& x, Window w, Atom name) {
  auto p = get_property(x, w, name);
  if (!p || p->format != 8) return std::nullopt;
  if (p->type == x.atom("UTF8_STRING")) return std::string(p->bytes.begin(), p->bytes.end());
  if (p->type == XA_STRING) return latin1_to_utf8(p->bytes);
  return compound_to_utf8(x, *p);
}

std::string read_text_pair(XDisplay& x, Window w, const char* ewmh_name, Atom icccm_name) {
  if (auto text = read_text(x, w, x.atom(ewmh_name))) return *text;
  return read_text(x, w, icccm_name).value_or("");
}

}  // namespace

std::optional<WmClass> read_wm_class(XDisplay& x, Window w) {
  auto p = get_property(x, w, XA_WM_CLASS);
  if (!p || p->format != 8) return std::nullopt;
  // Two NUL-terminated strings back to back: instance, then class.
  std::string joined(p->bytes.begin(), p->bytes.end());
  size_t split = joined.find('\0');
  WmClass result;
  result.instance = joined.substr(0, split);
  if (split != std::string::npos) {
    std::string rest = joined.substr(split + 1);
    result.cls = rest.substr(0, rest.find('\0'));
  }
  return result;
}

std::string read_title(XDisplay& x, Window w) {
  return read_text_pair(x, w, "_NET_WM_NAME", XA_WM_NAME);
}

std::string read_icon_name(XDisplay& x, Window w) {
  return read_text_pair(x, w, "_NET_WM_ICON_NAME", XA_WM_ICON_NAME);
}

std::string read_icccm_icon_name(XDisplay& x, Window w) {
  return read_text(x, w, XA_WM_ICON_NAME).value_or("");
}

std::optional<pid_t> read_pid(XDisplay& x, Window w) {
  auto p = get_property(x, w, x.atom("_NET_WM_PID"));
  if (!p || p->format != 32 || p->items.empty()) return std::nullopt;
  return static_cast<pid_t>(p->items[0]);
}

std::optional<long> read_wm_state(XDisplay& x, Window w) {
  auto p = get_property(x, w, x.atom("WM_STATE"));
  if (!p || p->format != 32 || p->items.empty()) return std::nullopt;
  return p->items[0];
}

bool takes_protocol(XDisplay& x, Window w, const char* protocol) {
  auto p = get_property(x, w, x.atom("WM_PROTOCOLS"));
  if (!p || p->format != 32) return false;
  Atom wanted = x.atom(protocol);
  for (long item : p->items) {
    if (static_cast<Atom>(item) == wanted) return true;
  }
  return false;
}

}  // namespace xprobe
