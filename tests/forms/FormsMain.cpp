// The form tests share one class library, as a program has one.
#include <gtest/gtest.h>

#include "ClassLibrary.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The build lists the cases to register each one as a test; listing needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  ClassLibrary library;
  return RUN_ALL_TESTS();
}
