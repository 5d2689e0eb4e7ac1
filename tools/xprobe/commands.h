#pragma once

#include "command_args.h"

namespace xprobe {

// Each returns the exit status; failures throw ProbeError.
int run_firstpaint(CommandArgs& args);
int run_wait(CommandArgs& args);
int run_gone(CommandArgs& args);
int run_list(CommandArgs& args);
int run_info(CommandArgs& args);
int run_pixel(CommandArgs& args);
int run_shot(CommandArgs& args);
int run_close(CommandArgs& args);
int run_press_until_idle(CommandArgs& args);
int run_switch(CommandArgs& args);
int run_sync(CommandArgs& args);
int run_created(CommandArgs& args);

}  // namespace xprobe
