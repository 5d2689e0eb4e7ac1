#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ChildProcesses.h"
#include "DetachedProcess.h"
#include "TempFolder.h"
#include "WorkerThread.h"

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

size_t ThreadCount() {
  auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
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

// However many programs keep running, one thread waits for them all, and each is collected
// when it ends.
TEST(DetachedProcess, OneThreadWaitsForEveryRunningProgram) {
  const size_t before = ThreadCount();
  for (int i = 0; i < 20; ++i) ASSERT_EQ(StartDetached("/bin/sleep", {"600"}, "", {}), 0);
  EXPECT_LE(ThreadCount(), before + 1);
  std::vector<ChildProcess> running = OurChildren();
  EXPECT_EQ(running.size(), 20u);
  for (const ChildProcess& c : running) kill(c.pid, SIGKILL);
  EXPECT_TRUE(NoZombieChildren()) << "an ended program was not collected";
}

// Without a thread to wait in, a program still starts and is reported as started; it is
// collected once it has ended and a thread can be had again.
TEST(DetachedProcess, StartsWhenNoThreadCanBeMade) {
  TempFolder t;
  ASSERT_TRUE(Eventually([] { return OurChildren().empty(); }));  // no thread is waiting yet
  int asked = 0;
  SetThreadCreationHook([&asked] { return ++asked, false; });
  int error = StartDetached("/bin/sleep", {"600"}, "", {});
  SetThreadCreationHook(nullptr);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(error, 0);
  std::vector<ChildProcess> running = OurChildren();
  ASSERT_EQ(running.size(), 1u);
  EXPECT_FALSE(running[0].ended);
  kill(running[0].pid, SIGKILL);
  std::string program = t.Write("recorder", kRecorder, true);
  ASSERT_EQ(StartDetached(program, {}, "", {"RECORD_TO=" + t.File("record")}), 0);
  EXPECT_FALSE(WaitForFile(t.File("record")).empty()) << "the program did not run";
  EXPECT_TRUE(Eventually([] { return OurChildren().empty(); })) << "a program was not collected";
}

// Without a watcher, a program that has ended is collected at the latest by the next start,
// and a start that fails collects what has ended too.
TEST(DetachedProcess, WithoutAWatcherTheNextStartCollectsWhatHasEnded) {
  ASSERT_TRUE(Eventually([] { return OurChildren().empty(); }));  // no thread is waiting yet
  SetThreadCreationHook([] { return false; });
  auto oneEnded = [] {
    std::vector<ChildProcess> children = OurChildren();
    return children.size() == 1 && children[0].ended;
  };
  EXPECT_EQ(StartDetached("/bin/true", {}, "", {}), 0);
  EXPECT_TRUE(Eventually(oneEnded));
  EXPECT_EQ(StartDetached("/bin/sleep", {"600"}, "", {}), 0);
  std::vector<ChildProcess> left = OurChildren();
  ASSERT_EQ(left.size(), 1u) << "the ended program was not collected";
  EXPECT_FALSE(left[0].ended);
  kill(left[0].pid, SIGKILL);
  EXPECT_TRUE(Eventually(oneEnded));
  EXPECT_EQ(StartDetached("/nonexistent/program", {}, "", {}), ENOENT);
  EXPECT_TRUE(OurChildren().empty()) << "the failed start left an ended program";
  SetThreadCreationHook(nullptr);
}

// At the process limit the watcher thread cannot be made, and an ended program that nobody
// collected would count against the limit and make the next start fail. Each of three programs
// started in turn, as a user id that no other test uses (the limit counts all of a user's
// processes), with room for one child; returns the exit status for the test.
int StartThreeInTurnAtTheProcessLimit() {
  const uid_t ownUser = 64123;
  rlimit oneChild{};
  oneChild.rlim_cur = oneChild.rlim_max = 2;  // this process and one more
  if (setgid(ownUser) != 0 || setuid(ownUser) != 0 || setrlimit(RLIMIT_NPROC, &oneChild) != 0)
    return 2;
  // A child left behind would go on counting against the limit of the next run.
  struct CollectAll {
    ~CollectAll() {
      while (waitpid(-1, nullptr, 0) > 0) {
      }
    }
  } collectAll;
  for (int i = 1; i <= 3; ++i) {
    if (int error = StartDetached("/bin/true", {}, "", {}); error != 0) {
      std::fprintf(stderr, "start %d: %s\n", i, std::strerror(error));
      return 1;
    }
    if (!Eventually([] { return !OurChildren().empty() && OurChildren()[0].ended; })) return 3;
  }
  return 0;
}

TEST(DetachedProcess, AtTheProcessLimitEachStartFindsRoomLeftByTheLast) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to run under a user id of its own";
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(std::_Exit(StartThreeInTurnAtTheProcessLimit()), testing::ExitedWithCode(0), "");
}
