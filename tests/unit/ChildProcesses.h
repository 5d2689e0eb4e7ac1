// What a test sees of the programs it starts: our child processes as /proc shows them, and the
// files they write.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

struct ChildProcess {
  pid_t pid;
  bool ended;  // ended, but its exit status not yet collected: a zombie
};

inline std::vector<ChildProcess> OurChildren() {
  const std::string me = std::to_string(getpid());
  std::vector<ChildProcess> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string state, parent;
    rest >> state >> parent;
    if (parent == me) children.push_back({std::stoi(entry.path().filename()), state == "Z"});
  }
  return children;
}

// Waits up to five seconds for `done` to come true; returns whether it did.
inline bool Eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// True once no child of ours is left ended and uncollected.
inline bool NoZombieChildren() {
  return Eventually([] {
    for (const ChildProcess& c : OurChildren())
      if (c.ended) return false;
    return true;
  });
}

// The contents of a file once it has been written (each program here moves it into place
// whole), or an empty text when it did not appear.
inline std::string WaitForFile(const std::string& path) {
  std::string contents;
  Eventually([&] {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    contents = s.str();
    return true;
  });
  return contents;
}
