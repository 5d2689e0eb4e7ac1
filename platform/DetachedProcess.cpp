#include "DetachedProcess.h"

#include <signal.h>
#include <spawn.h>

#include <cstring>

#include "ChildReaper.h"

extern char** environ;

namespace {

// The spawn attributes and file actions, released however the start ends.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_t actions;
};

}  // namespace

int StartDetached(const std::string& path, const std::vector<std::string>& arguments,
                  const std::string& directory, const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> args{path};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env(extraEnvironment);
  for (char** e = environ; *e; ++e) {
    const char* eq = std::strchr(*e, '=');
    size_t nameLength = eq ? static_cast<size_t>(eq - *e) + 1 : std::strlen(*e);
    bool replaced = false;
    for (const auto& extra : extraEnvironment)
      replaced |= extra.compare(0, nameLength, *e, nameLength) == 0;
    if (!replaced) env.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  // A session of its own, the signal mask and dispositions it would have from a login shell,
  // and no descriptor of ours but the standard three. The spawn shares our memory until the
  // exec instead of copying it, which costs a large program tens of milliseconds.
  SpawnSetup setup;
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int s : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&defaults, s);
  posix_spawnattr_setflags(&setup.attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setsigmask(&setup.attributes, &none);
  posix_spawnattr_setsigdefault(&setup.attributes, &defaults);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&setup.actions, directory.c_str());
  posix_spawn_file_actions_addclosefrom_np(&setup.actions, 3);

  pid_t pid = 0;
  CollectEndedChildren();
  // Reports a failed exec (no such file, no permission, no interpreter) as its result.
  int error =
      posix_spawn(&pid, path.c_str(), &setup.actions, &setup.attributes, argv.data(), envp.data());
  if (error != 0) {
    CollectEndedChildren();  // what ended meanwhile, so that the next start may succeed
    return error;
  }
  // Nobody waits for the program, but its exit status is collected whenever it ends.
  CollectWhenEnded(pid);
  return 0;
}
