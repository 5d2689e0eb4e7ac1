// xprobe: looks at X windows from outside, for tests and the start-up benchmark.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "probe_error.h"

namespace {

// One row of the dispatch table: the name matched against argv[1], its handler, and its help text.
struct Subcommand {
  const char* name;
  int (*run)(xprobe::CommandArgs&);
  const char* usage;
};

// The table order is the order of the help text and of the name lookup.
const Subcommand kSubcommands[] = {
    {"firstpaint", xprobe::run_firstpaint,
     "firstpaint [--timeout S] [--idle] -- CMD ARGS...\n"
     "      runs CMD, prints \"map_ms paint_ms peak_rss_kb full|quiet\", then closes it;\n"
     "      --idle waits until CMD stops using the processor and adds \"idle_ms\""},
    {"wait", xprobe::run_wait,
     "wait --class NAME [--timeout S]\n      prints the id of a mapped window of that class"},
    {"gone", xprobe::run_gone, "gone --class NAME [--timeout S]"},
    {"list", xprobe::run_list,
     "list\n      one line per mapped window: id class instance \"title\""},
    {"info", xprobe::run_info,
     "info WID\n      \"x y width height\", then title= iconname= wmiconname= class= state= pid="},
    {"pixel", xprobe::run_pixel, "pixel WID X Y [X Y ...]\n      one RRGGBB line per point"},
    {"shot", xprobe::run_shot, "shot WID FILE.ppm"},
    {"close", xprobe::run_close, "close WID\n      sends WM_DELETE_WINDOW, as a close box does"},
    {"sync", xprobe::run_sync,
     "sync WID [--timeout S]\n"
     "      returns once the window manager, the window's program (two _NET_WM_PINGs) and the\n"
     "      window manager again have dealt with every event sent to them before"},
    {"created", xprobe::run_created,
     "created [--timeout S]\n"
     "      prints \"ready\", then the id of every top-level window made from then on, for S\n"
     "      seconds (default 60); on SIGUSR1 prints \"seen\" once it has printed every window\n"
     "      made before the signal, on SIGTERM does the same and ends"},
    {"press-until-idle", xprobe::run_press_until_idle,
     "press-until-idle WID X Y [--pid PID] [--region X Y W H] [--timeout S]\n"
     "      clicks with XTEST; prints \"painted_ms idle_ms peak_rss_kb\": the first drawing in\n"
     "      the region (default: the window), the end of the process's CPU use"},
    {"switch", xprobe::run_switch,
     "switch WID X Y --to-class NAME [--timeout S]\n"
     "      clicks with XTEST; prints \"map_ms paint_ms full|quiet\" of the new window of NAME"},
};

void print_usage(FILE* out) {
  fputs("usage:\n", out);
  // Each usage string already carries its own indented detail lines after its first line.
  for (const auto& sub : kSubcommands) fprintf(out, "  xprobe %s\n", sub.usage);
  fputs(
      "Windows are found by WM_CLASS instance or class; WID is decimal or 0x hex.\n"
      "Times in ms on the monotonic clock from launch or click. A process is idle once its CPU\n"
      "time stays the same for 100 ms. Set XPROBE_TRACE=1 to see the events behind a paint.\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  setlocale(LC_ALL, "");
  // No subcommand at all prints help to stderr and exits 2. An explicit --help prints to stdout
  // and exits 0.
  if (argc < 2 || strcmp(argv[1], "--help") == 0) {
    print_usage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  for (const auto& sub : kSubcommands) {
    if (argv[1] != std::string(sub.name)) continue;
    // The handler sees only the words after the subcommand name.
    xprobe::CommandArgs args(std::vector<std::string>(argv + 2, argv + argc));
    try {
      return sub.run(args);
    } catch (const xprobe::UsageError& e) {
      fprintf(stderr, "xprobe %s: %s\n", sub.name, e.what());
      return 2;
    } catch (const xprobe::ProbeError& e) {
      fprintf(stderr, "xprobe %s: %s\n", sub.name, e.what());
      return 1;
    }
  }
  // Reached only when no table entry's name matches argv[1].
  fprintf(stderr, "xprobe: unknown subcommand %s (try xprobe --help)\n", argv[1]);
  return 2;
}
