#include "close_request.h"

#include "window_props.h"

namespace xprobe {

bool send_close_request(XDisplay& x, Window w) {
  if (!takes_delete_window(x, w)) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = x.atom("WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(x.atom("WM_DELETE_WINDOW"));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x.get(), w, False, NoEventMask, &event);
  XFlush(x.get());
  return true;
}

}  // namespace xprobe
