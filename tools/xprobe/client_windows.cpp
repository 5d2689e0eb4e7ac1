#include "client_windows.h"

#include "window_props.h"

namespace xprobe {
namespace {

Window find_wm_state_below(XDisplay& x, Window w) {
  for (Window child : children_of(x, w)) {
    if (read_wm_state(x, child)) return child;
  }
  for (Window child : children_of(x, w)) {
    if (Window found = find_wm_state_below(x, child)) return found;
  }
  return None;
}

}  // namespace

std::vector<Window> children_of(XDisplay& x, Window w) {
  Window root = None, parent = None;
  Window* list = nullptr;
  unsigned int count = 0;
  std::vector<Window> out;
  if (XQueryTree(x.get(), w, &root, &parent, &list, &count) && list) {
    out.assign(list, list + count);
    XFree(list);
  }
  return out;
}

Window client_of(XDisplay& x, Window top) {
  if (read_wm_state(x, top)) return top;
  if (Window inside = find_wm_state_below(x, top)) return inside;
  XWindowAttributes attrs{};
  if (!XGetWindowAttributes(x.get(), top, &attrs) || attrs.override_redirect) return None;
  return top;
}

Window resolve_client(XDisplay& x, Window w) {
  if (read_wm_state(x, w)) return w;
  if (Window inside = find_wm_state_below(x, w)) return inside;
  return w;
}

bool is_viewable(XDisplay& x, Window w) {
  XWindowAttributes attrs{};
  return XGetWindowAttributes(x.get(), w, &attrs) && attrs.map_state == IsViewable;
}

std::vector<Window> mapped_clients(XDisplay& x) {
  std::vector<Window> out;
  for (Window top : children_of(x, x.root())) {
    Window client = client_of(x, top);
    if (client != None && is_viewable(x, client)) out.push_back(client);
  }
  return out;
}

std::vector<Window> mapped_clients_of_class(XDisplay& x, std::string_view name) {
  std::vector<Window> out;
  for (Window client : mapped_clients(x)) {
    auto cls = read_wm_class(x, client);
    if (cls && cls->matches(name)) out.push_back(client);
  }
  return out;
}

}  // namespace xprobe
