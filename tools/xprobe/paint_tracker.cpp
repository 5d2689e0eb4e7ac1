/*
 * Implements PaintTracker, which decides when a new program's window first became viewable and
 * when it finished its first paint. The flow runs in a fixed order. arm() must come first; it
 * starts listening for root substructure events and makes a marker window and the root DAMAGE
 * object. handle() then receives every X event. New top-level windows become candidates, the first
 * owned and viewable one becomes the target, and the map time is set. From then on, damage is
 * collected and counted from the Expose or the returning marker, whichever comes first. Painting
 * ends when damage covers the client area, or when check_quiet sees kQuietMs pass without new
 * damage.
 */
#include "paint_tracker.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "client_windows.h"
#include "probe_error.h"
#include "window_props.h"

namespace xprobe {
namespace {

// XPROBE_TRACE=1 logs what the tracker saw on stderr: the way to find out why a run was "quiet".
const bool kTrace = getenv("XPROBE_TRACE") != nullptr;

void trace(double t_ms, const char* what, unsigned long window, const XRectangle* area = nullptr) {
  if (!kTrace) return;
  fprintf(stderr, "xprobe: %.1f %s %lu", t_ms, what, window);
  if (area) fprintf(stderr, " %d,%d %ux%u", area->x, area->y, area->width, area->height);
  fputc('\n', stderr);
}

bool same_rect(const XRectangle& a, const XRectangle& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

PaintTracker::PaintTracker(XDisplay& x) : x_(x), damage_(x) {}

PaintTracker::~PaintTracker() {
  // Stops every event selection this tracker made, and syncs so the server has dealt with that
  // before the object goes away.
  if (marker_window_ != None) XDestroyWindow(x_.get(), marker_window_);
  for (const auto& candidate : candidates_) XSelectInput(x_.get(), candidate.window, NoEventMask);
  XSelectInput(x_.get(), x_.root(), NoEventMask);
  XSync(x_.get(), False);
}

void PaintTracker::arm() {
  XSetWindowAttributes attrs{};
  attrs.event_mask = PropertyChangeMask;
  // A 1x1 InputOnly window off the screen's edge, used only so its own property changes come back
  // as PropertyNotify.
  marker_window_ = XCreateWindow(x_.get(), x_.root(), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
                                 CopyFromParent, CWEventMask, &attrs);
  // On the root, this reports creation, mapping, reparenting and destruction of its children.
  XSelectInput(x_.get(), x_.root(), SubstructureNotifyMask);
  damage_.create();
  // Drop the first report of the whole screen and anything else pending.
  XSync(x_.get(), True);
}

PaintTracker::Candidate* PaintTracker::find(Window w) {
  auto it = std::find_if(candidates_.begin(), candidates_.end(),
                         [w](const Candidate& c) { return c.window == w; });
  // The pointer goes into candidates_ and is valid only until the vector is next grown or erased
  // from.
  return it == candidates_.end() ? nullptr : &*it;
}

void PaintTracker::watch(Window w) {
  // Watching the same window twice is a no-op.
  if (find(w)) return;
  // StructureNotify on the window itself follows it into a window manager's frame.
  XSelectInput(x_.get(), w, StructureNotifyMask | ExposureMask);
  XFlush(x_.get());
  candidates_.push_back({w});
}

void PaintTracker::send_marker() {
  Atom name = x_.atom("_XPROBE_MARKER");
  // Even a zero-length replace produces a PropertyNotify. Because the server handles requests in
  // order, that event comes back after whatever the server did for the map that was just seen.
  XChangeProperty(x_.get(), marker_window_, name, name, 8, PropModeReplace, nullptr, 0);
  XFlush(x_.get());
  ++markers_sent_;
}

void PaintTracker::handle(const XEvent& event, double t_ms) {
  // Damage events are tried first, since they use the extension's own event type and fall outside
  // the switch.
  if (auto area = damage_.area_of(event)) {
    on_damage(*area, t_ms);
    return;
  }
  switch (event.type) {
    case CreateNotify: {
      const auto& e = event.xcreatewindow;
      trace(t_ms, "create", e.window);
      // While no target is chosen, only direct, non-override-redirect children of the root become
      // candidates.
      if (target_ == None && e.parent == x_.root() && !e.override_redirect) watch(e.window);
      break;
    }
    case ReparentNotify: {
      const auto& e = event.xreparent;
      // Only a watched window moved into a non-root parent matters here. The root child above that
      // parent is then a window manager frame, and is never chosen as the target.
      if (e.parent == x_.root() || !find(e.window)) break;
      if (Candidate* frame = find(top_level_of(e.parent))) frame->is_frame = true;
      if (target_ == None) look_for_target(t_ms);
      break;
    }
    case MapNotify: {
      // Once counting has begun, map events no longer affect the result.
      if (counting_) break;
      // Before any round trip, so the marker lands as close behind the map as it can.
      send_marker();
      trace(t_ms, "map", event.xmap.window);
      if (Candidate* c = find(event.xmap.window)) c->mapped = true;
      if (target_ == None) {
        look_for_target(t_ms);
      } else if (!map_known_ && event.xmap.window == awaited_map_) {
        set_map_time(t_ms);
      }
      break;
    }
    case ConfigureNotify: {
      // The window or its frame moved or changed size.
      if (target_ != None && !painted()) read_target_geometry();
      break;
    }
    case PropertyNotify: {
      if (event.xproperty.window != marker_window_) break;
      ++markers_seen_;
      trace(t_ms, "marker", markers_seen_);
      // Markers return in the order they were sent. Once the count reaches the one sent at
      // viewable time, the server has finished that map. For example, with target_marker_ 3,
      // counting starts at the third PropertyNotify.
      if (map_known_ && markers_seen_ >= target_marker_) start_counting(false, t_ms);
      break;
    }
    case Expose: {
      trace(t_ms, "expose", event.xexpose.window);
      // count 0 marks the last Expose of a series.
      if (map_known_ && event.xexpose.window == target_ && event.xexpose.count == 0) {
        start_counting(true, t_ms);
      }
      break;
    }
    case DestroyNotify: {
      Window w = event.xdestroywindow.window;
      if (w == target_ && !painted())
        throw ProbeError("the window was destroyed before it painted");
      // The target itself stays listed. Other destroyed windows are dropped so they can never be
      // chosen.
      if (w != target_)
        std::erase_if(candidates_, [w](const Candidate& c) { return c.window == w; });
      break;
    }
    default:
      break;
  }
}

// Window managers may nest a client several levels deep; the frame is the root's child.
Window PaintTracker::top_level_of(Window w) {
  // Walks up the tree until the parent is the root. If a query fails, the window reached so far is
  // returned.
  for (;;) {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x_.get(), w, &root, &parent, &children, &count)) return w;
    if (children) XFree(children);
    if (parent == root || parent == None) return w;
    w = parent;
  }
}

bool PaintTracker::belongs_to_owner(Window w) {
  if (!wanted_class_.empty()) {
    auto cls = read_wm_class(x_, w);
    return cls && cls->matches(wanted_class_);
  }
  auto pid = read_pid(x_, w);
  // A pid equal to the group id is the group leader itself. Otherwise the pid's own group is
  // compared.
  if (!pid) return true;  // no _NET_WM_PID: the first new window has to do
  return *pid == owner_group_ || getpgid(*pid) == owner_group_;
}

void PaintTracker::look_for_target(double t_ms) {
  for (const auto& c : candidates_) {
    // Candidates are in creation order, so the first one that is mapped, not a frame, viewable and
    // owned wins.
    if (!c.mapped || c.is_frame || !is_viewable(x_, c.window)) continue;
    if (!belongs_to_owner(c.window)) continue;
    target_ = c.window;
    break;
  }
  if (target_ == None) return;
  trace(t_ms, "target", target_);
  window_pid_ = read_pid(x_, target_);
  target_has_children_ = !children_of(x_, target_).empty();
  read_target_geometry();
  for (const auto& c : candidates_) {
    // The other candidates are deselected and dropped, so only the target's events arrive from
    // here on.
    if (c.window != target_) XSelectInput(x_.get(), c.window, NoEventMask);
  }
  std::erase_if(candidates_, [this](const Candidate& c) { return c.window != target_; });

  // Our round trips may have read past the map that made the window viewable; if a MapNotify
  // other than the target's own is queued, the last one is its frame's.
  struct Scan {
    // The predicate returns False every time, so XCheckIfEvent walks the whole queue and removes
    // nothing. Only the last non-target map is recorded.
    Window target;
    Window last_map;
  } scan{target_, None};
  XEvent ignored;
  XCheckIfEvent(
      x_.get(), &ignored,
      [](Display*, XEvent* e, XPointer arg) -> Bool {
        auto* s = reinterpret_cast<Scan*>(arg);
        if (e->type == MapNotify && e->xmap.window != s->target) s->last_map = e->xmap.window;
        return False;  // look only, take nothing
      },
      reinterpret_cast<XPointer>(&scan));
  awaited_map_ = scan.last_map;
  // With no other map queued, the window is already viewable, so the map time is now.
  if (awaited_map_ == None) set_map_time(t_ms);
}

void PaintTracker::set_map_time(double t_ms) {
  trace(t_ms, "viewable", target_);
  map_ms_ = t_ms;
  map_known_ = true;
  // This is the marker sent for the latest MapNotify; counting waits for that one to return.
  target_marker_ = markers_sent_;
}

void PaintTracker::read_target_geometry() {
  XWindowAttributes attrs{};
  int root_x = 0, root_y = 0;
  Window child = None;
  if (!XGetWindowAttributes(x_.get(), target_, &attrs) ||
      !XTranslateCoordinates(x_.get(), target_, x_.root(), 0, 0, &root_x, &root_y, &child)) {
    return;  // gone; DestroyNotify will say so
  }
  // XTranslateCoordinates gives the client area's origin in root coordinates, inside the border.
  // For example, a window at 100,50 that is 200x100 with border 2 gives a client area of
  // {100,50,200,100} and an outer area of {98,48,204,104}.
  client_area_ = {static_cast<short>(root_x), static_cast<short>(root_y),
                  static_cast<unsigned short>(attrs.width),
                  static_cast<unsigned short>(attrs.height)};
  int border = attrs.border_width;
  outer_area_ = {static_cast<short>(root_x - border), static_cast<short>(root_y - border),
                 static_cast<unsigned short>(attrs.width + 2 * border),
                 static_cast<unsigned short>(attrs.height + 2 * border)};
  painted_.set_window(client_area_);
}

void PaintTracker::on_damage(const XRectangle& area, double t_ms) {
  // Damage before the map time is known, or after painting is settled, is ignored.
  if (!map_known_ || painted()) return;
  trace(t_ms, counting_ ? "damage" : "early damage", x_.root(), &area);
  if (!counting_) {
    // Before counting, only damage touching the window is kept, for start_counting to sort out.
    if (painted_.touches(area)) early_.push_back({area, t_ms});
    return;
  }
  count_damage(area, t_ms);
}

void PaintTracker::count_damage(const XRectangle& area, double t_ms) {
  // Damage wholly outside the window does not restart the quiet timer.
  if (painted() || !painted_.add(area)) return;
  last_damage_ms_ = t_ms;
  if (painted_.covers_window()) {
    // The paint time is the time of the damage that completed the coverage.
    paint_ms_ = t_ms;
    covered_ = true;
  }
}

void PaintTracker::start_counting(bool after_expose, double t_ms) {
  if (counting_) return;
  counting_ = true;
  trace(t_ms, after_expose ? "counting after expose" : "counting after marker", target_);
  // After an Expose, all early damage is the server's and is dropped by the clear below.
  if (!after_expose) {
    for (const auto& early : early_) {
      // A rectangle exactly the size of the client or outer area is taken to be the server
      // painting the background. With children, no rectangle can be told apart. In both cases only
      // its time feeds the quiet rule.
      bool whole_window = same_rect(early.area, client_area_) || same_rect(early.area, outer_area_);
      if (!target_has_children_ && !whole_window) {
        count_damage(early.area, early.t_ms);
      } else {
        last_damage_ms_ = early.t_ms;
      }
    }
  }
  early_.clear();
}

void PaintTracker::check_quiet(double t_ms) {
  auto end = quiet_end();
  if (end && t_ms >= *end) {
    // The paint time is the last damage itself. For example, last damage at 420 sets an end of
    // 570, and any check at 570 or later gives paint_ms 420.
    paint_ms_ = *end - kQuietMs;
    covered_ = false;
  }
}

std::optional<double> PaintTracker::quiet_end() const {
  // There is no quiet wait until counting has begun and some damage has set a time.
  if (!counting_ || painted() || !last_damage_ms_) return std::nullopt;
  return *last_damage_ms_ + kQuietMs;
}

}  // namespace xprobe
