/*
 * Names an X11 window's icon with a title. The UTF-8 _NET_WM_ICON_NAME is set when the server has
 * both atoms. The older WM_ICON_NAME is set only for a title whose bytes all pass the ASCII test.
 * Off the xcb platform, or without a connection, nothing is done.
 */
#include "X11Window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Passing 0 for only_if_exists has the server make a missing atom. The call waits for the reply,
// and a failed reply yields XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name),
      nullptr);
  xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  free(reply);
  return atom;
}

}  // namespace

void SetX11Identity(QWidget* window, const std::string& title) {
  if (!window || QGuiApplication::platformName() != "xcb") return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  auto id = static_cast<xcb_window_t>(window->winId());
  auto length = static_cast<uint32_t>(title.size());
  // An empty title passes this test, so WM_ICON_NAME is then set empty.
  bool ascii = std::all_of(title.begin(), title.end(), [](char c) { return c > 0; });
  if (ascii)  // the old property holds Latin-1 only
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_ICON_NAME,
                        XCB_ATOM_STRING, 8, length, title.data());
  xcb_atom_t iconName = Atom(connection, "_NET_WM_ICON_NAME");
  xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  // If either atom is missing, only the older property (when set) names the icon.
  if (iconName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, iconName, utf8, 8, length,
                        title.data());
}
