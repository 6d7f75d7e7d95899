#pragma once
// A real installed tree and database for the batch jobs, a fixed "now", the
// message boxes scripted, and a progress view that records what the jobs
// report and can ask for a cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "db/QVDBAccess_Users.h"
#include "testsupport/db/TestDatabase.h"
#include "testsupport/db/UserFixtures.h"
#include "progress/ProgressJob.h"
#include "seams/Clock.h"
#include "seams/MessageBoxes.h"

namespace vt::test {

class RecordingProgress : public ProgressView {
 public:
  void CntUpProgressbar(std::int16_t step) override {
    if (step > 0) {
      ++steps;
      if (cancelAfter > 0 && steps >= cancelAfter) cancel = true;
    }
  }
  void SetProgressbarValue(std::int16_t value) override { lastValue = value; }
  void SetProgressbarValueMax() override { reachedMax = true; }
  void ChangeLabelCaption(const std::string& text) override { label = text; }
  bool ProcGetCancelParam() const override { return cancel; }

  int steps = 0;
  int cancelAfter = 0;  // the cancel button is pressed at this step (0: never)
  bool cancel = false;
  bool reachedMax = false;
  int lastValue = -1;
  std::string label;
};

// A stored day of a test user: steps, levels, events and a block.
inline CsvDayRecord StoredDay(const std::string& day, const std::string& weekday, int steps) {
  CsvDayRecord r;
  r.MEASUREMENT_DAY = r.RAW_MEASUREMENT_DAY = day;
  r.WEEK_DAY = weekday;
  r.GENDAR = "0";
  r.AGE = "41";
  r.HEIGHT_CM = "170";
  r.WEIGHT_KG = "65.5";
  r.TARGET_CAL = "300";
  r.STEP_COUNT = std::to_string(steps);
  r.ENERGY_EXPENDITURE = "2210";
  r.ACTIVITY = "310";
  r.TARGET_STEP = "8000";
  r.PACE_CM = "70";
  r.DISTANCE_KM = "6.3";
  r.TARGET_TIME = "60";
  r.ACCUMULATION_TIME = "72";
  r.LOWER_BOUND = "4";
  r.UPPER_BOUND = "6";
  r.DAXOMER = "1";
  r.MEMORY_LOCK = "0";
  r.MEASUREMENT_MODE = "1";
  for (int i = 0; i < 10; ++i) r.ACTIVITY_LEVEL[i] = std::to_string(100 * (10 - i) + steps % 7);
  r.ACTIVITY_LEVEL_SMALL = "25";
  r.EVENT[0] = "0830";
  r.EVENT[1] = "1215";
  r.EVENT[2] = "9999";
  std::string block;
  for (int k = 0; k < 720; ++k) block += (k ? "," : "") + std::to_string(k % 60 == 0 ? -1 : (k * 7 + steps) % 10);
  r.ACT_LEVEL_BLOCK = block;
  r.LatestOfDay = kTrue;
  return r;
}

class BatchTest : public ::testing::Test {
 protected:
  BatchTest() {
    platform::SetClock(&clock_);
    SetCurrentGroup("G000000001", "");
    LoadMessageResource();  // message boxes carry their keys
  }
  ~BatchTest() override { platform::SetClock(nullptr); }

  // A user with the given days stored under one import.
  UserInfo AddUserWithDays(const UserRow& row, const std::vector<CsvDayRecord>& days,
                           const std::string& receiveId = "R000000100") {
    AddUser(row);
    UserInfo user;
    user.USER_ID = row.id;
    user.GROUP_ID = row.group;
    if (!days.empty()) {
      EXPECT_EQ(StoreImportedDays(receiveId, user, days, "20240110120000"), static_cast<int>(days.size()));
      for (const auto& b : boxes_->Shown()) ADD_FAILURE() << b.key << ": " << b.text;
    }
    return user;
  }

  platform::ManualClock clock_{platform::ManualClock::FromLocal(2024, 1, 12, 9, 30)};
  InstalledDatabase db_;
  platform::ScopedScriptedBoxes boxes_;
};

}  // namespace vt::test
