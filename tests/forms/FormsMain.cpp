// The form tests share one class library, as a program has one.
#include <gtest/gtest.h>

#include "Program.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  ClassLibrary library;
  return RUN_ALL_TESTS();
}
