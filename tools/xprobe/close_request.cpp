#include "close_request.h"

#include "window_props.h"

namespace xprobe {

XEvent protocol_message(XDisplay& x, Window w, const char* protocol) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = x.atom("WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(x.atom(protocol));
  event.xclient.data.l[1] = CurrentTime;
  return event;
}

bool send_close_request(XDisplay& x, Window w) {
  if (!takes_protocol(x, w, "WM_DELETE_WINDOW")) return false;
  XEvent event = protocol_message(x, w, "WM_DELETE_WINDOW");
  XSendEvent(x.get(), w, False, NoEventMask, &event);
  XFlush(x.get());
  return true;
}

}  // namespace xprobe
