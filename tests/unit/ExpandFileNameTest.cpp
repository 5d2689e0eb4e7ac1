/*
 * Checks that relative names are joined to the working directory without collapsing '.' or '..',
 * that absolute and empty names pass unchanged, and that the root gives no doubled slash.
 */
#include <gtest/gtest.h>

#include "ExpandFileName.h"
#include "TempFolder.h"
#include "WorkingDirectory.h"

TEST(ExpandFileName, NamesAreExpandedAgainstTheWorkingDirectory) {
  TempFolder t;
  WorkingDirectory here(t.Path());
  const std::string cwd = WorkingDirectory::Current();
  const struct {
    const char* name;
    std::string expanded;
  } cases[] = {
      {"2.txt", cwd + "/2.txt"},
      {"sub/../2.txt", cwd + "/sub/../2.txt"},
      {"./2.txt", cwd + "/./2.txt"},
      {"/etc/2.txt", "/etc/2.txt"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandFileName(c.name), c.expanded) << c.name;

  WorkingDirectory root("/");
  EXPECT_EQ(ExpandFileName("2.txt"), "/2.txt");
}
