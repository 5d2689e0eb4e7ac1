#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "painted_area.h"
#include "root_damage.h"
#include "x_display.h"

namespace xprobe {

// Follows a freshly started program from its first mapped top-level window to the moment that
// window's contents are painted.
//
// One DAMAGE object on the root, made before the program starts, sees every drawing on screen:
// a per-window one would be made too late whenever the program maps and draws quickly. Mapping
// makes the server paint window backgrounds and borders itself, and that damage is not the
// program's. It all happens while the server handles the map, so damage counts from the first of:
//  - the window's Expose, sent right after the server painted it and before the program can
//    react: damage before it is the server's and is dropped;
//  - a marker: a property change on a window of ours, requested the moment we saw the map. It
//    comes first when children cover the whole window, which then gets no Expose, or when the
//    window was mapped before we could ask for its Expose. Damage before it may be the server's or
//    an eager program's. On a window without children the server paints at most the whole window
//    at once, so every other rectangle is the program's. With children it cannot be told: that
//    damage then never counts towards covering the window, only its time for the quiet rule.
class PaintTracker {
 public:
  // A paint that never covers the whole window counts as done after this long without damage.
  static constexpr double kQuietMs = 150.0;

  explicit PaintTracker(XDisplay& x);
  ~PaintTracker();

  // Starts listening; call before launching so no window creation is missed.
  void arm();
  // `group` is the launched program's process group: windows whose _NET_WM_PID lies outside it
  // are someone else's.
  void set_owner_group(pid_t group) { owner_group_ = group; }
  // Instead: a program someone else starts, known by the WM_CLASS of its window.
  void set_wanted_class(std::string name) { wanted_class_ = std::move(name); }
  void handle(const XEvent& event, double t_ms);
  // Ends the quiet wait once kQuietMs passed since the last damage.
  void check_quiet(double t_ms);

  bool mapped() const { return map_known_; }
  bool painted() const { return paint_ms_.has_value(); }
  Window window() const { return target_; }
  double map_time() const { return map_ms_; }
  double paint_time() const { return *paint_ms_; }
  bool covered_whole_window() const { return covered_; }
  // When the quiet wait would end, if it has begun.
  std::optional<double> quiet_end() const;
  std::optional<pid_t> window_pid() const { return window_pid_; }

 private:
  struct Candidate {
    Window window = None;
    bool mapped = false;    // its own MapNotify was seen
    bool is_frame = false;  // a window manager's frame around a client
  };

  Candidate* find(Window w);
  void watch(Window w);
  void send_marker();
  void look_for_target(double t_ms);
  void set_map_time(double t_ms);
  bool belongs_to_owner(Window w);
  Window top_level_of(Window w);
  void read_target_geometry();
  void on_damage(const XRectangle& area, double t_ms);
  void start_counting(bool after_expose, double t_ms);
  void count_damage(const XRectangle& area, double t_ms);

  XDisplay& x_;
  RootDamage damage_;
  pid_t owner_group_ = 0;
  std::string wanted_class_;
  std::vector<Candidate> candidates_;  // in creation order: the first one mapped wins
  Window marker_window_ = None;
  unsigned long markers_sent_ = 0;
  unsigned long markers_seen_ = 0;

  Window target_ = None;
  // A window manager may still have a frame to map when we find the target: the map time is
  // then that of the frame's MapNotify, still in our queue.
  Window awaited_map_ = None;
  bool map_known_ = false;
  unsigned long target_marker_ = 0;  // the marker sent when the target became viewable
  std::optional<pid_t> window_pid_;
  double map_ms_ = 0;

  bool counting_ = false;
  struct EarlyDamage {
    XRectangle area;
    double t_ms;
  };
  std::vector<EarlyDamage> early_;  // damage on the target before counting began
  bool target_has_children_ = false;
  XRectangle client_area_{};  // in root coordinates
  XRectangle outer_area_{};   // the same with the border
  PaintedArea painted_;       // in root coordinates, like the root's damage
  std::optional<double> last_damage_ms_;
  std::optional<double> paint_ms_;
  bool covered_ = false;
};

}  // namespace xprobe
