#include "toolkit/X11Window.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "X11Text.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name),
      nullptr);
  xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  free(reply);
  return atom;
}

}  // namespace

xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != "xcb") return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

void SetX11Identity(QWidget* window, const std::string& title) {
  xcb_connection_t* connection = window ? X11Connection() : nullptr;
  if (!connection) return;
  auto id = static_cast<xcb_window_t>(window->winId());
  auto length = static_cast<uint32_t>(title.size());
  // The old property, for window managers and task bars that read no other: Latin-1, or
  // Compound Text for a title that Latin-1 cannot hold.
  X11Text old = X11TextFromUtf8(title);
  xcb_atom_t oldType =
      old.compound ? Atom(connection, "COMPOUND_TEXT") : static_cast<xcb_atom_t>(XCB_ATOM_STRING);
  if (oldType != XCB_ATOM_NONE)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_ICON_NAME, oldType, 8,
                        static_cast<uint32_t>(old.bytes.size()), old.bytes.data());
  xcb_atom_t iconName = Atom(connection, "_NET_WM_ICON_NAME");
  xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  if (iconName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, iconName, utf8, 8, length,
                        title.data());
}

void SetX11SkipTaskbar(QWidget* window) {
  xcb_connection_t* connection = window ? X11Connection() : nullptr;
  if (!connection) return;
  // A window that is not mapped carries its _NET_WM_STATE itself; the toolkit adds its own
  // states (modal, maximised...) to it when it maps the window.
  xcb_atom_t skip = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &skip);
}
