// xprobe close: what a close box does.
#include "client_windows.h"
#include "close_request.h"
#include "commands.h"
#include "probe_error.h"

namespace xprobe {

int run_close(CommandArgs& args) {
  args.expect_count(1, "xprobe close WID");
  XDisplay x;
  Window w = resolve_client(x, parse_window_id(args.rest()[0]));
  unsigned long mark = x.errors();
  bool sent = send_close_request(x, w);
  if (x.failed_since(mark)) throw ProbeError("no such window: " + args.rest()[0]);
  if (!sent) throw ProbeError("window " + args.rest()[0] + " does not take WM_DELETE_WINDOW");
  return 0;
}

}  // namespace xprobe
