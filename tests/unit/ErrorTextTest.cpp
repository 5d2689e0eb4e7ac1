/*
 * Checks the text of the error boxes: where a message gets a closing period, how the system error
 * box joins exception class, module, code offset and message, and that a thrown exception carries
 * an address inside the function that threw it.
 */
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
  // A period follows only a last character above '.', so '/' gets one and '-', ',', '!' and ')' do
  // not; an empty message stays empty.
  for (const auto& c : cases) EXPECT_EQ(MessageWithPeriod(c.message), c.shown) << c.message;
}

TEST(SystemErrorBox, TextNamesClassModuleOffsetAndMessage) {
  // The offset shows as eight uppercase hex digits, zero-padded, and each line ends in CR LF.
  EXPECT_EQ(SystemErrorText("EReadError", "start", 0x1A2B, "Resource \"x\" not found"),
            "Exception EReadError in module start at 00001A2B.\r\nResource \"x\" not found.\r\n");
  EXPECT_EQ(SystemErrorText("EOutOfMemory", "quillet", 0xDEADBEEF, "Out of memory."),
            "Exception EOutOfMemory in module quillet at DEADBEEF.\r\nOut of memory.\r\n");
  EXPECT_EQ(SystemErrorText("Exception", "zandle", 0, ""),
            "Exception Exception in module zandle at 00000000.\r\n\r\n");
}

// A function in a section of its own, so that the linker marks where its code begins and ends.
extern "C" const char __start_raising_code[], __stop_raising_code[];
// Kept out of line so that the throw stays inside the marked section.
__attribute__((noinline, section("raising_code"))) void RaiseFileError() {
  throw EFOpenError("x");
}

TEST(SystemErrorBox, ExceptionRemembersTheCodeThatRaisedIt) {
  const void* raisedAt = nullptr;
  try {
    RaiseFileError();
  } catch (const Exception& e) {
    raisedAt = e.Address();
  }
  auto at = reinterpret_cast<std::uintptr_t>(raisedAt);
  EXPECT_GE(at, reinterpret_cast<std::uintptr_t>(__start_raising_code));
  EXPECT_LT(at, reinterpret_cast<std::uintptr_t>(__stop_raising_code));
  // The error box names the program and the same place as an offset into it.
  CodeLocation where = LocateCode(raisedAt);
  EXPECT_EQ(where.module, "unit_tests");
  // The offset is compared with the section bounds, located the same way.
  EXPECT_GE(where.offset, LocateCode(__start_raising_code).offset);
  EXPECT_LT(where.offset, LocateCode(__stop_raising_code).offset);
}
