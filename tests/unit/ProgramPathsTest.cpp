/*
 * Checks that ModuleFileName is an absolute path to this test program. It also checks that
 * CurrentDirectory follows chdir, even past 4096 bytes, and returns "" once the directory has been
 * removed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "ProgramPaths.h"
#include "TempFolder.h"

TEST(ProgramPaths, ModuleFileNameIsThisTestProgram) {
  std::string path = ModuleFileName();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(std::filesystem::path(path).filename(), "unit_tests");
  EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
}

// The working directory, whatever its length; none once it is removed.
TEST(ProgramPaths, CurrentDirectoryLongOrGone) {
  TempFolder t;
  std::string previous = CurrentDirectory();
  ASSERT_EQ(previous, std::filesystem::current_path().string());
  ASSERT_EQ(chdir(t.Path().c_str()), 0);
  std::string expected = CurrentDirectory();
  const std::string step(200, 'd');
  // Each step adds 201 bytes ("/" plus 200), so 25 steps add 5025 bytes.
  for (int i = 0; i < 25; ++i) {  // past the 4096 bytes that a path may otherwise hold
    ASSERT_EQ(mkdir(step.c_str(), 0755), 0);
    ASSERT_EQ(chdir(step.c_str()), 0);
    expected += "/" + step;
  }
  EXPECT_GT(expected.size(), 4096u);
  EXPECT_EQ(CurrentDirectory(), expected);

  ASSERT_EQ(chdir(t.Path().c_str()), 0);
  ASSERT_EQ(mkdir("gone", 0755), 0);
  ASSERT_EQ(chdir("gone"), 0);
  // The process stays inside the folder it removes.
  ASSERT_EQ(rmdir((t.Path() + "/gone").c_str()), 0);
  EXPECT_EQ(CurrentDirectory(), "");
  // The previous directory is restored so later tests start where they expect.
  ASSERT_EQ(chdir(previous.c_str()), 0);
}
