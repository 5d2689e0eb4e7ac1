/*
 * Lists the desktop's monitors as rectangles with exclusive right and bottom edges. With an X11
 * connection, RandR 1.5 monitors are asked first and Xinerama heads second; without one, the
 * toolkit's screens are used. Each X helper returns an empty list when its extension is absent,
 * inactive or too old, or when a reply fails. Replies are held by Reply so that every return path
 * frees them with std::free.
 */
#include "toolkit/DesktopMonitors.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xinerama.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>

#include "toolkit/X11Window.h"

namespace {

// An xcb reply, freed as xcb asks.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;
// A null reply makes an empty owner that frees nothing, so the callers' `!reply` checks work on
// it.
template <class T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

// Width and height become far edges: Box(1920, 0, 1280, 1024) gives {1920, 0, 3200, 1024}.
TRect Box(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

bool HasExtension(xcb_connection_t* c, xcb_extension_t* extension) {
  const xcb_query_extension_reply_t* data = xcb_get_extension_data(c, extension);
  return data && data->present;
}

std::vector<TRect> RandrMonitors(xcb_connection_t* c, xcb_window_t root) {
  std::vector<TRect> monitors;
  if (!HasExtension(c, &xcb_randr_id)) return monitors;
  // GetMonitors needs RandR 1.5. A server that answers 1.4 or less yields no monitors, while any
  // major version above 1 is accepted.
  auto version = Own(xcb_randr_query_version_reply(c, xcb_randr_query_version(c, 1, 5), nullptr));
  if (!version || (version->major_version == 1 && version->minor_version < 5)) return monitors;
  // The last argument asks for the active monitors only.
  auto reply = Own(xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, root, 1), nullptr));
  if (!reply) return monitors;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
       xcb_randr_monitor_info_next(&it))
    monitors.push_back(Box(it.data->x, it.data->y, it.data->width, it.data->height));
  return monitors;
}

std::vector<TRect> XineramaHeads(xcb_connection_t* c) {
  std::vector<TRect> heads;
  if (!HasExtension(c, &xcb_xinerama_id)) return heads;
  auto active = Own(xcb_xinerama_is_active_reply(c, xcb_xinerama_is_active(c), nullptr));
  // A server with Xinerama present but inactive reports no heads.
  if (!active || !active->state) return heads;
  auto reply = Own(xcb_xinerama_query_screens_reply(c, xcb_xinerama_query_screens(c), nullptr));
  if (!reply) return heads;
  for (auto it = xcb_xinerama_query_screens_screen_info_iterator(reply.get()); it.rem;
       xcb_xinerama_screen_info_next(&it))
    heads.push_back(Box(it.data->x_org, it.data->y_org, it.data->width, it.data->height));
  return heads;
}

}  // namespace

std::vector<TRect> DesktopMonitors() {
  if (xcb_connection_t* c = X11Connection()) {
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::vector<TRect> monitors = RandrMonitors(c, root);
    // A list counts only when it has two or more entries. For example, RandR with 1 monitor and
    // Xinerama with 2 heads gives the heads. If both give 1, the single RandR monitor is returned,
    // and if RandR gives none and Xinerama 1, the list is empty.
    if (monitors.size() > 1) return monitors;
    std::vector<TRect> heads = XineramaHeads(c);
    return heads.size() > 1 ? heads : monitors;
  }
  std::vector<TRect> screens;
  // Each screen's geometry is converted through Box the same way as the X11 lists.
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect g = screen->geometry();
    screens.push_back(Box(g.x(), g.y(), g.width(), g.height()));
  }
  return screens;
}
