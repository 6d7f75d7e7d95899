/*
 * Checks the trace log from the single line up to the changeover of the file. Each test runs in a
 * temporary tree with a clock that stands still, so whole lines and the names of files moved aside
 * can be compared exactly. The level, the configured folder and the size of the existing file
 * decide whether and where a line lands. Failures to write must stay inside the logger.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "seams/Clock.h"

namespace fs = std::filesystem;

namespace {

class TraceLogTest : public ::testing::Test {
 protected:
  // Level "0" lets the lowest lines through, so tests that do not concern the filter see what they
  // write. The 780 milliseconds show up later in the name of a moved file.
  void SetUp() override {
    ResetSharedStateForTests();
    clock.Set(platform::ManualClock::FromLocal(2024, 3, 5, 12, 34, 56) + std::chrono::milliseconds(780));
    platform::SetClock(&clock);
    ASSERT_EQ(Ini_InitConfigPath(), kTrue);
    SetLogLevel("0");
  }
  // The clock is a member of this fixture, so the global pointer to it is cleared before the
  // member goes.
  void TearDown() override {
    platform::SetClock(nullptr);
    SetLogLevel("");
    ResetSharedStateForTests();
  }
  std::string Log() const { return tree.Read("log/trace.log"); }
  void SetLogPath(const std::string& value) { WriteIniString(GetConfigPath(), "SYSTEM", "LOG_PATH", value); }

  vt::test::TempTree tree;
  platform::ManualClock clock;
};

}  // namespace

// The name field is 20 characters wide: shorter names are padded with blanks, longer ones cut.
// Bars and line breaks in the message are written as they are, so one entry can span two lines.
TEST_F(TraceLogTest, LineHoldsTimeLevelPaddedNameAndMessage) {
  WriteTraceLog("2", "frmTerminal", "QVDB_Open Error");
  WriteTraceLog("0", "ExactlyTwentyChars__", "a|b\r\nc");
  WriteTraceLog("1", "AProcedureNameOf25Chars__", "");
  EXPECT_EQ(Log(),
            "2024/03/05 12:34:56|2|frmTerminal         |QVDB_Open Error\r\n"
            "2024/03/05 12:34:56|0|ExactlyTwentyChars__|a|b\r\nc\r\n"
            "2024/03/05 12:34:56|1|AProcedureNameOf25Ch|\r\n");
}

// A line is written when its level is at least the log level. An empty setting drops "0" and
// writes "1", as level "1" does.
TEST_F(TraceLogTest, LevelFilter) {
  struct Case {
    const char* logLevel;
    const char* lineLevel;
    bool written;
  } cases[] = {
      {"1", "0", false}, {"1", "1", true},  {"1", "2", true}, {"2", "1", false}, {"2", "2", true},
      {"0", "0", true},  {"3", "2", false}, {"", "0", false}, {"", "1", true},   {"abc", "1", true},
  };
  for (const auto& c : cases) {
    // Starts without a file, so text in the log can come from this case alone.
    fs::remove(tree.Root() / "log" / "trace.log");
    SetLogLevel(c.logLevel);
    WriteTraceLog(c.lineLevel, "P", "m");
    EXPECT_EQ(!Log().empty(), c.written) << "log level '" << c.logLevel << "' line " << c.lineLevel;
  }
}

TEST_F(TraceLogTest, LogPathDecidesTheFolder) {
  SetLogPath("");
  WriteTraceLog("2", "P", "in the current folder");
  EXPECT_NE(tree.Read("app/trace.log").find("in the current folder"), std::string::npos);

  SetLogPath("..\\newlog");  // missing folder whose parent exists
  WriteTraceLog("2", "P", "in a new folder");
  EXPECT_NE(tree.Read("newlog/trace.log").find("in a new folder"), std::string::npos);

  // A path given with the call wins over LOG_PATH, which still names the new folder.
  WriteTraceLog("2", "P", "explicit", "..\\temp\\other.log");
  EXPECT_NE(tree.Read("temp/other.log").find("explicit"), std::string::npos);
}

TEST_F(TraceLogTest, FailuresAreAbsorbed) {
  SetLogPath("..\\missing\\deeper");  // parent missing: the folder cannot be made
  EXPECT_NO_THROW(WriteTraceLog("2", "P", "lost"));
  EXPECT_FALSE(fs::exists(tree.Root() / "missing"));
  EXPECT_NO_THROW(WriteTraceLog("2", "P", "lost", "..\\nofolder\\x.log"));
}

TEST_F(TraceLogTest, FileIsMovedAsideOnlyAboveOneMebibyte) {
  const fs::path log = tree.Root() / "log" / "trace.log";
  // The size is judged before the line is added. Exactly 1048576 bytes is not above the limit, so
  // this line is appended and takes the file past it; the next write would find it too large.
  vt::test::WriteFile(log, std::string(1048576, 'x'));
  WriteTraceLog("2", "P", "appended");
  EXPECT_GT(fs::file_size(log), 1048576u);
  EXPECT_FALSE(fs::exists(tree.Root() / "log" / "trace.log.45296.78"));

  vt::test::WriteFile(log, std::string(1048577, 'x'));
  WriteTraceLog("2", "P", "first line of the new file");
  EXPECT_EQ(Log(), "2024/03/05 12:34:56|2|P                   |first line of the new file\r\n");
  const fs::path aside = tree.Root() / "log" / "trace.log.45296.78";
  ASSERT_TRUE(fs::exists(aside));
  EXPECT_EQ(fs::file_size(aside), 1048577u);

  // At a whole second the fraction is missing; an older copy is replaced.
  clock.Set(platform::ManualClock::FromLocal(2024, 3, 5, 0, 0, 7));
  vt::test::WriteFile(log, std::string(1048600, 'y'));
  vt::test::WriteFile(tree.Root() / "log" / "trace.log.7", "old copy");
  WriteTraceLog("2", "P", "again");
  EXPECT_EQ(fs::file_size(tree.Root() / "log" / "trace.log.7"), 1048600u);
}
