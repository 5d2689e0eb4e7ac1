#include <gtest/gtest.h>

#include "ShowCommand.h"
#include "WinTypes.h"

// Only the two exact values change how the window opens; a number that merely starts with one,
// one with blanks around it, or one past the range of an int opens it normally.
TEST(ShowCommand, OnlyExactlyThreeOrSevenTakeEffect) {
  const struct {
    const char* value;
    int command;
  } cases[] = {
      {"3", SW_SHOWMAXIMIZED},       {"7", SW_SHOWMINNOACTIVE},     {nullptr, SW_SHOWNORMAL},
      {"", SW_SHOWNORMAL},           {"1", SW_SHOWNORMAL},          {"9", SW_SHOWNORMAL},
      {"3abc", SW_SHOWNORMAL},       {"4294967299", SW_SHOWNORMAL},  // 3 once cut to 32 bits
      {"4294967303", SW_SHOWNORMAL},                                 // 7 once cut to 32 bits
      {" 7", SW_SHOWNORMAL},         {"7\n", SW_SHOWNORMAL},        {"+3", SW_SHOWNORMAL},
      {"03", SW_SHOWNORMAL},         {"-7", SW_SHOWNORMAL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ShowCommandFromText(c.value), c.command) << (c.value ? c.value : "(none)");
}
