// gtest main for every test executable: a headless QApplication exists for
// the whole run, so window code and QPainter work in any test, and the
// program's shared state is put back before and after each test, so the
// tests of one executable pass alone, together and in any order.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "seams/StateReset.h"

namespace {

class SharedStateReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { platform::ResetRegisteredState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { platform::ResetRegisteredState(); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStateReset);
  return RUN_ALL_TESTS();
}
