#include <gtest/gtest.h>

#include "ErrorText.h"

TEST(ErrorBox, PeriodAddedOnlyAfterCharactersAboveThePeriod) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"", ""},
      {"Text exceeds memo capacity", "Text exceeds memo capacity."},
      {"Disk 2", "Disk 2."},
      {"Really?", "Really?."},
      {"Cause:", "Cause:."},
      {"Done.", "Done."},
      {"Trailing blank ", "Trailing blank "},
      {"Loud!", "Loud!"},
      {"(inside)", "(inside)"},
      {"list,", "list,"},
      {"slash/", "slash/."},  // '/' lies just above '.'
      {"dash-", "dash-"},     // '-' lies just below
      {"Файл не найден", "Файл не найден."},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageWithPeriod(c.message), c.shown) << c.message;
}

TEST(SystemErrorBox, TextNamesClassModuleOffsetAndMessage) {
  EXPECT_EQ(SystemErrorText("EReadError", "start", 0x1A2B, "Resource \"x\" not found"),
            "Exception EReadError in module start at 00001A2B.\r\nResource \"x\" not found.\r\n");
  EXPECT_EQ(SystemErrorText("EOutOfMemory", "quillet", 0xDEADBEEF, "Out of memory."),
            "Exception EOutOfMemory in module quillet at DEADBEEF.\r\nOut of memory.\r\n");
  EXPECT_EQ(SystemErrorText("Exception", "zandle", 0, ""),
            "Exception Exception in module zandle at 00000000.\r\n\r\n");
}

TEST(SystemErrorBox, ExceptionRemembersTheCodeThatRaisedIt) {
  const void* raisedAt = nullptr;
  try {
    throw EFOpenError("x");
  } catch (const Exception& e) {
    raisedAt = e.Address();
  }
  CodeLocation where = LocateCode(raisedAt);
  EXPECT_EQ(where.module, "unit_tests");
  // The offset points into this program's code, not at its start.
  CodeLocation here = LocateCode(reinterpret_cast<const void*>(&LocateCode));
  EXPECT_GT(where.offset, 0u);
  EXPECT_EQ(here.module, "unit_tests");
}
