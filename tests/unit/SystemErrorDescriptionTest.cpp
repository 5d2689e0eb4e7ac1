/*
 * Checks that TrimDescriptionEnd strips trailing blanks, control bytes, periods and NULs while
 * keeping inner periods and high-half bytes, and that SystemErrorDescription gives a non-empty,
 * already-trimmed text for each errno value below 140.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "SystemErrorDescription.h"

using namespace std::string_literals;

TEST(SystemErrorDescription, EndWithoutBlanksOrPeriods) {
  const struct {
    std::string text, trimmed;
  } cases[] = {
      {"Access is denied.\r\n", "Access is denied"},
      {"Done . . .  ", "Done"},
      {"tab\t\x7F\x01.", "tab"},
      {"ends\0"s, "ends"},
      {"keeps. inner. periods", "keeps. inner. periods"},
      {"\xCE\xF2\xEA\xE0\xE7\xE0\xED\xEE.", "\xCE\xF2\xEA\xE0\xE7\xE0\xED\xEE"},  // ANSI letters
      {"... \n", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TrimDescriptionEnd(c.text), c.trimmed) << testing::PrintToString(c.text);

  EXPECT_EQ(SystemErrorDescription(ENOENT), "No such file or directory");
  EXPECT_EQ(SystemErrorDescription(EACCES), "Permission denied");
  for (int error = 0; error < 140; ++error) {
    std::string description = SystemErrorDescription(error);
    ASSERT_FALSE(description.empty()) << error;
    EXPECT_EQ(description, TrimDescriptionEnd(description)) << error;
    // rfind from position 0 can only match at the start, so 0 means strerror's text begins with
    // the description: trimming may drop only its end.
    EXPECT_EQ(std::string(std::strerror(error)).rfind(description, 0), 0u) << error;
  }
}
