#include "Program.h"

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "AddressSpace.h"
#include "ApplicationTitle.h"
#include "ClassLibrary.h"
#include "DescriptorLimit.h"
#include "DisplayProbe.h"
#include "ProgramPaths.h"
#include "StandardDescriptors.h"
#include "SystemErrorBox.h"

namespace {

int NotEnoughMemory(const std::string& title) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), kNotEnoughMemory);
  return 1;
}

}  // namespace

int RunProgram(const std::function<void()>& programBlock) {
  UseOneMemoryArena();              // before any thread is made
  OpenClosedStandardDescriptors();  // before anything opens a file or a connection
  // A write to the X server after it has gone must fail and be reported as a lost display,
  // not end the program by SIGPIPE. Programs we start get the default action back.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string title = ApplicationTitleFromPath(ModuleFileName());
  if (!EnoughOpenFiles(title)) return 1;
  auto probe = std::make_unique<DisplayProbe>();
  if (!probe->Usable(title)) return 1;
  if (!RoomInAddressSpace(kRoomToStartToolkit)) return NotEnoughMemory(title);
  ClassLibrary library;
  probe.reset();
  if (!SetRoomAside(kRoomForErrorBox)) return NotEnoughMemory(title);
  try {
    programBlock();
    return 0;
  } catch (const std::exception& e) {
    ShowSystemErrorBox(e, __builtin_return_address(0));
  }
  return 1;
}
