// xprobe wait / gone: block until a window of a class appears or disappears.
#include <cstdio>

#include "client_windows.h"
#include "commands.h"
#include "probe_error.h"
#include "tree_watch.h"

namespace xprobe {
namespace {

struct ClassWait {
  std::string name;
  double timeout_s;
};

ClassWait read_class_wait(CommandArgs& args, const std::string& usage) {
  ClassWait wait{args.take_option("--class"), args.take_seconds("--timeout", 10.0)};
  args.expect_count(0, usage);
  if (wait.name.empty()) throw UsageError("usage: " + usage);
  return wait;
}

}  // namespace

int run_wait(CommandArgs& args) {
  ClassWait wait = read_class_wait(args, "xprobe wait --class NAME [--timeout S]");
  XDisplay x;
  Window found = None;
  bool ok = wait_for_tree(x, Deadline(wait.timeout_s), [&] {
    auto windows = mapped_clients_of_class(x, wait.name);
    if (!windows.empty()) found = windows.back();  // the topmost
    return found != None;
  });
  if (!ok) {
    throw ProbeError("no mapped window of class " + wait.name + " appeared within " +
                     format_seconds(wait.timeout_s));
  }
  printf("%lu\n", found);
  return 0;
}

int run_gone(CommandArgs& args) {
  ClassWait wait = read_class_wait(args, "xprobe gone --class NAME [--timeout S]");
  XDisplay x;
  bool ok = wait_for_tree(x, Deadline(wait.timeout_s),
                          [&] { return mapped_clients_of_class(x, wait.name).empty(); });
  if (!ok) {
    throw ProbeError("a window of class " + wait.name + " was still mapped after " +
                     format_seconds(wait.timeout_s));
  }
  return 0;
}

}  // namespace xprobe
