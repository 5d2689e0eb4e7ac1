// xprobe press-until-idle: click a window with XTEST and time what the click sets off: the first
// drawing in a region of the window, and the moment the program stops using the processor.
#include <cstdio>
#include <cstdlib>

#include "client_windows.h"
#include "commands.h"
#include "idle_wait.h"
#include "painted_area.h"
#include "probe_error.h"
#include "proc_stats.h"
#include "root_damage.h"
#include "window_image.h"
#include "window_props.h"
#include "xtest_pointer.h"

namespace xprobe {
namespace {

// The region in root coordinates: `words` are client coordinates "X Y W H", none for all of it.
XRectangle region_on_screen(const std::vector<std::string>& words, const ClientGeometry& g) {
  int left = 0, top = 0, width = g.width, height = g.height;
  if (!words.empty()) {
    left = parse_int(words[0], "region x");
    top = parse_int(words[1], "region y");
    width = parse_int(words[2], "region width");
    height = parse_int(words[3], "region height");
  }
  if (width <= 0 || height <= 0) throw UsageError("--region needs a positive width and height");
  return {static_cast<short>(g.root_x + left), static_cast<short>(g.root_y + top),
          static_cast<unsigned short>(width), static_cast<unsigned short>(height)};
}

}  // namespace

int run_press_until_idle(CommandArgs& args) {
  const char* usage =
      "xprobe press-until-idle WID X Y [--pid PID] [--region X Y W H] [--timeout S]";
  std::string pid_text = args.take_option("--pid");
  double timeout_s = args.take_seconds("--timeout", 60.0);
  std::vector<std::string> region_words = args.take_values("--region", 4);
  args.expect_count(3, usage);
  XDisplay x;
  Window w = resolve_client(x, parse_window_id(args.rest()[0]));
  int px = parse_int(args.rest()[1], "X"), py = parse_int(args.rest()[2], "Y");
  unsigned long mark = x.errors();
  ClientGeometry g = read_client_geometry(x, w);
  if (x.failed_since(mark)) throw ProbeError("no such window: " + args.rest()[0]);
  PaintedArea region, window;
  region.set_window(region_on_screen(region_words, g));
  window.set_window(region_on_screen({}, g));

  pid_t pid = 0;
  if (!pid_text.empty()) {
    pid = parse_int(pid_text, "--pid");
  } else if (auto owner = read_pid(x, w)) {
    pid = *owner;
  }
  if (pid <= 0) throw UsageError("the window names no process; give --pid");

  RootDamage damage(x);
  XTestPointer pointer(x);
  damage.create();
  pointer.move_to(g, px, py);
  // Whatever the program still does, hover effects of the move included, must be over before the
  // press, or it would pass for what the press set off.
  IdleWatch before = start_idle_watch(pid);
  if (!wait_until_idle(x, pid, before, Deadline(timeout_s), [](const XEvent&, double) {})) {
    throw ProbeError("the program was still busy " + format_seconds(timeout_s) +
                     " before the press");
  }
  XSync(x.get(), True);

  IdleWatch watch = start_idle_watch(pid);
  double pressed_ms = now_ms();
  pointer.click();
  std::optional<double> painted_ms;
  auto on_event = [&](const XEvent& event, double t_ms) {
    auto area = damage.area_of(event);
    if (!area || !window.touches(*area)) return;
    // Drawing is work: the program is not idle before its last drawing, nor before "painted".
    watch.saw_activity(t_ms);
    if (!region.touches(*area)) return;
    if (getenv("XPROBE_TRACE")) {
      fprintf(stderr, "xprobe: %.1f damage %d,%d %ux%u\n", t_ms - pressed_ms, area->x, area->y,
              area->width, area->height);
    }
    if (!painted_ms) painted_ms = t_ms;
  };
  auto idle_ms =
      wait_until_idle(x, pid, watch, Deadline::at_ms(pressed_ms + timeout_s * 1e3), on_event);
  if (!idle_ms) {
    throw ProbeError("the program was still busy " + format_seconds(timeout_s) +
                     " after the press");
  }
  if (!painted_ms) throw ProbeError("the press drew nothing in the region before going idle");
  long peak_kb = read_peak_rss_kb(pid);
  if (peak_kb < 0) throw ProbeError("the program ended before its memory could be read");
  printf("%.1f %.1f %ld\n", *painted_ms - pressed_ms, *idle_ms - pressed_ms, peak_kb);
  return 0;
}

}  // namespace xprobe
