#include "Program.h"

#include <csignal>
#include <memory>
#include <string>

#include "ApplicationTitle.h"
#include "ClassLibrary.h"
#include "DescriptorLimit.h"
#include "DisplayProbe.h"
#include "ProgramPaths.h"
#include "StandardDescriptors.h"
#include "SystemErrorBox.h"

int RunProgram(const std::function<void()>& programBlock) {
  OpenClosedStandardDescriptors();  // before anything opens a file or a connection
  // A write to the X server after it has gone must fail and be reported as a lost display,
  // not end the program by SIGPIPE. Programs we start get the default action back.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string title = ApplicationTitleFromPath(ModuleFileName());
  if (!EnoughOpenFiles(title)) return 1;
  auto probe = std::make_unique<DisplayProbe>();
  if (!probe->Usable(title)) return 1;
  ClassLibrary library;
  probe.reset();
  try {
    programBlock();
    return 0;
  } catch (const std::exception& e) {
    ShowSystemErrorBox(e, __builtin_return_address(0));
  }
  return 1;
}
