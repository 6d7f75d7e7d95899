/*
 * Runs each test in its own temporary tree and clears the shared program state before and after
 * it, so one test's settings cannot reach the next. SetUp must locate config.cnf first, since
 * SetConfig writes to the path found there. Log and Traced read the trace file afresh on each
 * call.
 */
#pragma once
// An installed tree with config.cnf found, the trace log at level 0, and the
// resource INI of the shipped data.
#include <gtest/gtest.h>

#include <string>

#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"

class WindowHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedStateForTests();
    ASSERT_EQ(Ini_InitConfigPath(), kTrue);
    SetLogLevel("0");
  }
  void TearDown() override {
    SetLogLevel("");
    ResetSharedStateForTests();
  }
  std::string Log() const { return tree.Read("log/trace.log"); }
  bool Traced(const std::string& level, const std::string& procedure, const std::string& message) const {
    std::string name = procedure;
    // Pads or cuts the name to the log's 20-character column: "Ini_GetLang" has 11 characters and
    // gets nine spaces.
    name.resize(20, ' ');
    return Log().find("|" + level + "|" + name + "|" + message + "\r\n") != std::string::npos;
  }
  void SetResource(const std::string& section, const std::string& key, const std::string& value) const {
    WriteIniString(GetResourceIniPath(), section, key, value);
  }
  void SetConfig(const std::string& section, const std::string& key, const std::string& value) const {
    WriteIniString(GetConfigPath(), section, key, value);
  }

  vt::test::TempTree tree;
};
