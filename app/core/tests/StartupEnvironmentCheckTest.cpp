#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "TempTree.h"
#include "core/FileSize.h"
#include "core/OSCheck.h"
#include "seams/MessageBoxes.h"
#include "seams/ProgramEnd.h"

namespace {

const char* const kUnsupportedText =
    "お使いのコンピュータのOSが対応OSではないため、起動を中止します。\r\n対応OSは、Windows XP/Vista/7/8/8.1です。";

// Binds tavo_x64 from the given folder, with the library's answer set
// through its environment override.
class OSCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { UseLibraryFrom((vt::test::StageDir() / "app").string()); }
  // Both variables go before the reset, so the next binding starts from a plain environment.
  void TearDown() override {
    unsetenv("VANTREL_LIB_DIR");
    unsetenv("TAVO_X64_CHECK_RESULT");
    ResetOSCheckBindingForTests();
  }
  void UseLibraryFrom(const std::string& dir) {
    setenv("VANTREL_LIB_DIR", dir.c_str(), 1);
    ResetOSCheckBindingForTests();
  }
};

}  // namespace

TEST_F(OSCheckTest, LibraryAnswersMapToSupportedOrNot) {
  struct Case {
    const char* answer;
    std::int32_t result;
  } cases[] = {{"6030", 0}, {"6031", 2}, {"-9999", 2}, {"-1", 0}, {"0", 0}, {"2147483647", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    setenv("TAVO_X64_CHECK_RESULT", c.answer, 1);
    // The old text shows that a supported answer clears the message instead of leaving it alone.
    std::string message = "left over";
    EXPECT_EQ(CheckOS(message), c.result);
    EXPECT_EQ(message, c.result == 2 ? kUnsupportedText : "");
  }
}

TEST_F(OSCheckTest, LinuxIsSupportedAndStartupGoesOn) {
  platform::ScopedScriptedBoxes boxes;
  platform::ScopedRecordingEnd end;
  std::string message;
  EXPECT_EQ(CheckOS(message), 0);
  EXPECT_TRUE(CheckOSAtStartup());
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(end->calls, 0);
}

TEST_F(OSCheckTest, UnsupportedSystemShowsTheMessageAndEnds) {
  setenv("TAVO_X64_CHECK_RESULT", "6031", 1);
  platform::ScopedScriptedBoxes boxes;
  platform::ScopedRecordingEnd end;
  EXPECT_FALSE(CheckOSAtStartup());
  // An ASSERT, because the next lines index the first box.
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, kUnsupportedText);
  EXPECT_EQ(boxes->Shown()[0].icon, platform::BoxIcon::None);
  EXPECT_EQ(end->calls, 1);
}

// The same failure shows on two levels: CheckOS throws, while CheckOSAtStartup turns it into a box
// naming the library, a false result and one call to end the program.
TEST_F(OSCheckTest, MissingLibraryFailsTheCallAndEndsStartup) {
  vt::test::TempDir empty;
  UseLibraryFrom(empty.Path().string());
  std::string message;
  EXPECT_THROW(CheckOS(message), OSCheckLibraryError);

  vt::test::TempTree tree;  // the failure is traced into the tree's log
  platform::ScopedScriptedBoxes boxes;
  platform::ScopedRecordingEnd end;
  EXPECT_FALSE(CheckOSAtStartup());
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_NE(boxes->Shown()[0].text.find("tavo_x64.dll"), std::string::npos);
  EXPECT_EQ(end->calls, 1);
}

namespace {

class DiskFreeSpaceTest : public ::testing::Test {
 protected:
  // The fake query holds a pointer to this fixture, so it must be taken out before the fixture is
  // destroyed.
  void TearDown() override { SetFreeSpaceQueryForTests(nullptr); }
  void FreeBytes(std::optional<std::uint64_t> bytes) {
    SetFreeSpaceQueryForTests([bytes, this](const std::string& drive) {
      asked = drive;
      return bytes;
    });
  }
  std::string asked;
};

constexpr std::uint64_t kGiB = 1024ull * 1024 * 1024;

}  // namespace

// The bytes count as whole GiB, rounded down: one byte short of 8 GiB is 7 and fails a need of 8.
// 1 << 62 bytes are 4294967296 GiB, which cut to 32 bits would read as 0.
TEST_F(DiskFreeSpaceTest, WholeGiBAgainstTheRequiredAmount) {
  struct Case {
    std::optional<std::uint64_t> bytes;
    std::int32_t required;
    Flag enough;
  } cases[] = {
      {8 * kGiB, 8, kTrue},
      {8 * kGiB - 1, 8, kFalse},
      {static_cast<std::uint64_t>(9.99 * kGiB), 9, kTrue},
      {static_cast<std::uint64_t>(9.99 * kGiB), 10, kFalse},
      {std::nullopt, 1, kFalse},  // a drive that cannot be queried has no free space
      {std::nullopt, 0, kTrue},
      {1ull << 62, 8, kTrue},     // far beyond 32 bits of GiB: no overflow
  };
  vt::test::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes ? std::to_string(*c.bytes) : "no answer");
    FreeBytes(c.bytes);
    std::string drive;
    EXPECT_EQ(IsDiskFreeSpaceEnough(dir / "ZOLT.mdb", c.required, drive), c.enough);
    EXPECT_EQ(drive, asked);
  }
}

TEST_F(DiskFreeSpaceTest, DriveIsTheMountPointOfTheDatabaseFolder) {
  vt::test::TempTree tree;  // current folder: <tree>/app
  std::string relative, absolute;
  FreeBytes(8 * kGiB);
  ASSERT_EQ(IsDiskFreeSpaceEnough("..\\data\\mdb\\ZOLT.mdb", 8, relative), kTrue);
  ASSERT_EQ(IsDiskFreeSpaceEnough((tree.Root() / "data" / "mdb" / "missing" / "ZOLT.mdb").string(), 8, absolute),
            kTrue);
  EXPECT_EQ(relative, absolute);
  EXPECT_EQ(relative.back(), '/');
  // A prefix test: the mount point must begin the tree's path. The added slash lets a mount point
  // equal to the tree root pass too.
  EXPECT_EQ((tree.Root().string() + "/").rfind(relative, 0), 0u) << relative;
}

TEST_F(DiskFreeSpaceTest, RealQueryOfTheTempFolder) {
  vt::test::TempDir dir;
  std::string drive;
  EXPECT_EQ(IsDiskFreeSpaceEnough(dir.Path().string(), 0, drive), kTrue);
  // 1 << 30 GiB is 2^60 bytes, more than a temp drive offers.
  EXPECT_EQ(IsDiskFreeSpaceEnough(dir.Path().string(), 1 << 30, drive), kFalse);
}

// The low half comes first and counts as unsigned: 0x80000000 gives +2147483648. The last sum,
// 2^63 - 1, has no exact double, and the expected literal rounds to the same neighbour.
TEST(LargeIntToDoubleTest, HalvesMakeTheUnsignedCount) {
  EXPECT_EQ(LargeIntToDouble(0, 1), 4294967296.0);
  EXPECT_EQ(LargeIntToDouble(0x80000000u, 0), 2147483648.0);
  EXPECT_EQ(LargeIntToDouble(0xFFFFFFFFu, 0x7FFFFFFFu), 9223372036854775807.0);
}
