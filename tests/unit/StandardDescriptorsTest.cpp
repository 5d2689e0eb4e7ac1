#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "StandardDescriptors.h"

namespace {

// Whether a descriptor is open on /dev/null.
bool IsDevNull(int fd) {
  struct stat seen {
  }, null{};
  return fstat(fd, &seen) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(seen.st_mode) &&
         seen.st_rdev == null.st_rdev;
}

// Whether a descriptor is still open on the file given.
bool IsSameFile(int fd, const struct stat& file) {
  struct stat seen {};
  return fstat(fd, &seen) == 0 && seen.st_dev == file.st_dev && seen.st_ino == file.st_ino;
}

// In a child process: puts a pipe on descriptors 0-2, closes those in `closed`, opens what is
// missing, then checks each descriptor. Exits with 0 when all is as it should be, or with 10 + the
// first wrong descriptor.
[[noreturn]] void RunWithClosed(const std::vector<int>& closed) {
  int ends[2];
  if (pipe(ends) != 0) std::_Exit(2);
  struct stat marker {};
  fstat(ends[0], &marker);
  for (int fd = 0; fd <= 2; ++fd) dup2(ends[0], fd);
  close(ends[0]);
  close(ends[1]);
  for (int fd : closed) close(fd);

  OpenClosedStandardDescriptors();

  for (int fd = 0; fd <= 2; ++fd) {
    bool wasClosed = false;
    for (int c : closed) wasClosed = wasClosed || c == fd;
    if (wasClosed ? !IsDevNull(fd) : !IsSameFile(fd, marker)) std::_Exit(10 + fd);
  }
  // The next descriptor opened lands above them.
  int next = open("/dev/null", O_RDONLY);
  std::_Exit(next > 2 ? 0 : 20);
}

}  // namespace

TEST(StandardDescriptors, ClosedOnesGetDevNullOpenOnesAreKept) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  const std::vector<std::vector<int>> cases = {{}, {0}, {1}, {2}, {0, 2}, {1, 2}, {0, 1, 2}};
  for (const auto& closed : cases) {
    std::string name;
    for (int fd : closed) name += std::to_string(fd) + " ";
    SCOPED_TRACE("closed: " + name);
    EXPECT_EXIT(RunWithClosed(closed), testing::ExitedWithCode(0), "");
  }
}
