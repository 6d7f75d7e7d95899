#pragma once
// An installed tree with its database (closed), the program's shared state
// as at a fresh start, plenty of free space, the libraries of the staged
// tree, scripted boxes, a recording end and desktop, and a clock that makes
// the splash's hold cost no time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/FileSize.h"
#include "core/OSCheck.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "testsupport/db/TestDatabase.h"
#include "mainwin/SingleInstance.h"
#include "seams/Clock.h"
#include "seams/DesktopOpen.h"
#include "seams/MessageBoxes.h"
#include "seams/ProgramEnd.h"
#include "seams/ScreenInfo.h"

class MainWindowFixture : public ::testing::Test {
 public:
  MainWindowFixture() {
    setenv("VANTREL_LIB_DIR", (vt::test::StageDir() / "app").c_str(), 1);
    ResetProgramState();
    QVDB_Close();
    SetConfigPath("");  // as at a fresh start: config.cnf not yet located
    SetFreeSpaceQueryForTests([](const std::string&) { return std::optional<std::uint64_t>(100ull << 30); });
    platform::SetClock(&clock_);
    platform::SetScreenInfo(&screen_);
    // Every trace line is written, level "0" too.
    WriteIniString(db_.Tree().ConfigFile().string(), "SYSTEM", "LOG_LEVEL", "0");
  }
  ~MainWindowFixture() override {
    QVDB_Close();
    ResetProgramState();
    SetFreeSpaceQueryForTests({});
    platform::SetClock(nullptr);
    platform::SetScreenInfo(nullptr);
    unsetenv("TAVO_X64_CHECK_RESULT");
    unsetenv("VANTREL_LIB_DIR");
  }
  static void ResetProgramState() {
    ResetSharedStateForTests();
    ResetMessageResourceForTests();
    ResetCommonFormatForTests();
    ResetOSCheckBindingForTests();
    ReleaseSingleInstanceForTests();
    SetLogLevel("0");
  }
  std::string Trace() { return db_.Tree().Read("log/trace.log"); }
  bool Traced(const std::string& text) { return Trace().find(text) != std::string::npos; }

  vt::test::InstalledDatabase db_{false};
  platform::ScopedScriptedBoxes boxes_;
  platform::ScopedRecordingEnd end_;
  platform::ScopedRecordingDesktop desktop_;
  platform::ManualClock clock_;
  platform::FixedScreenInfo screen_{{1280, 1024}, {1280, 984}};
};
