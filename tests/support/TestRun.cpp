/*
 * Runs the program's googletest tests with a listener that resets the registered shared state
 * around each one.
 */
#include <gtest/gtest.h>

#include "TestMain.h"
#include "seams/StateReset.h"

namespace vt::test {
namespace {

class SharedStateReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { platform::ResetRegisteredState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { platform::ResetRegisteredState(); }
};

}  // namespace

// InitGoogleTest takes googletest's own flags out of argc and argv. The listener list owns the
// appended object and deletes it.
int RunAllTestsWithStateReset(int& argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStateReset);
  return RUN_ALL_TESTS();
}

}  // namespace vt::test
