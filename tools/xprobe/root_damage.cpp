#include "root_damage.h"

#include <X11/extensions/Xfixes.h>

#include "probe_error.h"

namespace xprobe {

RootDamage::RootDamage(XDisplay& x) : x_(x) {
  int error_base = 0;
  int fixes_event = 0, fixes_error = 0;
  if (!XFixesQueryExtension(x.get(), &fixes_event, &fixes_error)) {
    throw ProbeError("the X server lacks the XFIXES extension");
  }
  // DAMAGE takes its region type from XFIXES; the server wants that version settled first.
  int major = 5, minor = 0;
  XFixesQueryVersion(x.get(), &major, &minor);
  if (!XDamageQueryExtension(x.get(), &event_base_, &error_base)) {
    throw ProbeError("the X server lacks the DAMAGE extension");
  }
  major = 1;
  minor = 1;
  XDamageQueryVersion(x.get(), &major, &minor);
}

RootDamage::~RootDamage() {
  if (damage_ != None) XDamageDestroy(x_.get(), damage_);
}

void RootDamage::create() {
  if (damage_ == None) damage_ = XDamageCreate(x_.get(), x_.root(), XDamageReportRawRectangles);
}

std::optional<XRectangle> RootDamage::area_of(const XEvent& event) const {
  if (event.type != event_base_ + XDamageNotify) return std::nullopt;
  return reinterpret_cast<const XDamageNotifyEvent&>(event).area;
}

}  // namespace xprobe
