#include "xtest_pointer.h"

#include <X11/extensions/XTest.h>

#include <string>

#include "probe_error.h"

namespace xprobe {

XTestPointer::XTestPointer(XDisplay& x) : x_(x) {
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(x.get(), &event_base, &error_base, &major, &minor)) {
    throw ProbeError("the X server lacks the XTEST extension");
  }
}

void XTestPointer::move_to(const ClientGeometry& window, int px, int py) {
  if (px < 0 || py < 0 || px >= window.width || py >= window.height) {
    throw ProbeError("point " + std::to_string(px) + "," + std::to_string(py) +
                     " is outside the window");
  }
  XTestFakeMotionEvent(x_.get(), DefaultScreen(x_.get()), window.root_x + px, window.root_y + py,
                       CurrentTime);
  XSync(x_.get(), False);
}

void XTestPointer::click() {
  XTestFakeButtonEvent(x_.get(), 1, True, CurrentTime);
  XTestFakeButtonEvent(x_.get(), 1, False, CurrentTime);
  XSync(x_.get(), False);
}

}  // namespace xprobe
