// The form tests share one class library, as a program has one; each test is a run of a program
// of its own.
#include <gtest/gtest.h>

#include <optional>

#include "ClassLibrary.h"
#include "ProgramRun.h"

namespace {

class ProgramRunPerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { run_.emplace(); }
  void OnTestEnd(const testing::TestInfo&) override { run_.reset(); }
  std::optional<ProgramRun> run_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The build lists the cases to register each one as a test; listing needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  ClassLibrary library;
  testing::UnitTest::GetInstance()->listeners().Append(new ProgramRunPerTest);
  return RUN_ALL_TESTS();
}
