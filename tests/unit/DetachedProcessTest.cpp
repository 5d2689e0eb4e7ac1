#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "DetachedProcess.h"
#include "TempFolder.h"

namespace {

// A program that writes down how it was started, then a marker that it is done.
const char* kRecorder = R"sh(#!/bin/sh
out="$RECORD_TO"
{
  echo "argc=$#"
  for a in "$@"; do echo "arg=$a"; done
  echo "show=$SHOW_COMMAND"
  echo "cwd=$(pwd)"
  set -- $(cat /proc/$$/stat | sed 's/.*) //')
  echo "ppid=$2"
  echo "sid=$4"
  echo "pid=$$"
  ls -l /proc/$$/fd
} > "$out.tmp"
mv "$out.tmp" "$out"
)sh";

std::string WaitForFile(const std::string& path) {
  for (int i = 0; i < 500; ++i) {
    std::ifstream in(path);
    if (in) {
      std::stringstream s;
      s << in.rdbuf();
      return s.str();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

// Waits a little for exited children to be collected; true when none is left a zombie.
bool NoZombieChildren() {
  const std::string me = std::to_string(getpid());
  for (int i = 0; i < 200; ++i) {
    bool zombie = false;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      if (!std::getline(stat, line)) continue;
      std::istringstream rest(line.substr(line.rfind(')') + 2));
      std::string state, parent;
      rest >> state >> parent;
      zombie |= state == "Z" && parent == me;
    }
    if (!zombie) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

TEST(DetachedProcess, StartsInItsOwnSessionWithOneArgumentAndNothingOfOurs) {
  TempFolder t;
  std::string program = t.Write("recorder", kRecorder, true);
  std::string record = t.File("record");
  t.Write("leak-marker", "");
  int leaked = open(t.File("leak-marker").c_str(), O_RDONLY);  // without close-on-exec
  ASSERT_GE(leaked, 3);

  int error = StartDetached(program, {"https://example.org/a b?c=1;rm -rf x"}, t.Path(),
                            {"SHOW_COMMAND=9", "RECORD_TO=" + record});
  close(leaked);
  ASSERT_EQ(error, 0);

  std::string r = WaitForFile(record);
  ASSERT_FALSE(r.empty()) << "the program did not run";
  EXPECT_NE(r.find("argc=1\n"), std::string::npos) << r;
  EXPECT_NE(r.find("arg=https://example.org/a b?c=1;rm -rf x\n"), std::string::npos) << r;
  EXPECT_NE(r.find("show=9\n"), std::string::npos) << r;
  EXPECT_NE(r.find("cwd=" + t.Path() + "\n"), std::string::npos) << r;
  // A session of its own: the program leads it.
  std::string pid = r.substr(r.find("\npid=") + 5);
  pid = pid.substr(0, pid.find('\n'));
  EXPECT_NE(r.find("sid=" + pid + "\n"), std::string::npos) << r;
  // Once it has ended nothing of it is left behind: no zombie among our children.
  EXPECT_TRUE(NoZombieChildren()) << "a zombie is left";
  // None of our descriptors reached it.
  EXPECT_EQ(r.find("leak-marker"), std::string::npos) << r;
  EXPECT_NE(r.find("recorder"), std::string::npos) << r;  // the listing is there
}

TEST(DetachedProcess, ReportsWhyAProgramCouldNotStart) {
  TempFolder t;
  std::string notExecutable = t.Write("plain", "data");
  std::string noInterpreter = t.Write("broken", "#!/nonexistent/shell\n", true);
  EXPECT_EQ(StartDetached(t.File("missing"), {}, "", {}), ENOENT);
  EXPECT_EQ(StartDetached(notExecutable, {}, "", {}), EACCES);
  EXPECT_EQ(StartDetached(noInterpreter, {}, "", {}), ENOENT);
  EXPECT_EQ(StartDetached("/bin/true", {}, t.File("no-such-folder"), {}), ENOENT);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}
