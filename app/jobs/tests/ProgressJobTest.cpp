/*
 * Checks the capped bar and the job table without a dialog. BarView stands in for the dialog and
 * passes a job's calls to a ProgressBarState, where the tests read the result. The job table is
 * shared by the whole process, so a test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include "batch/GroupDelete.h"
#include "jobs/JobTable.h"
#include "jobs/ProgressBarState.h"

namespace {

// A view that only keeps the bar, as a job sees it.
class BarView : public ProgressView {
 public:
  void CntUpProgressbar(std::int16_t step) override { bar.CountUp(step); }
  void SetProgressbarValue(std::int16_t value) override { bar.SetValue(value); }
  void SetProgressbarValueMax() override { bar.SetToMaximum(); }
  void ChangeLabelCaption(const std::string& text) override { status = text; }
  bool ProcGetCancelParam() const override { return false; }
  ProgressBarState bar;
  std::string status;
};

}  // namespace

// Covers a step that stays below the maximum, one that lands on it (80 plus 20) and one that
// passes it, and a set value that lowers the bar from 50 to 30.
TEST(ProgressBarStateTest, NeverPassesTheMaximum) {
  struct Case {
    float max, value;
    bool countUp;
    std::int16_t arg;
    float expected;
  } cases[] = {
      {100, 60, true, 20, 80},  {100, 90, true, 20, 100}, {100, 80, true, 20, 100},
      {100, 0, false, 150, 100}, {100, 0, false, 100, 100}, {100, 50, false, 30, 30},
  };
  for (const auto& c : cases) {
    ProgressBarState bar{c.max, c.value};
    c.countUp ? bar.CountUp(c.arg) : bar.SetValue(c.arg);
    EXPECT_FLOAT_EQ(bar.value, c.expected) << c.value << (c.countUp ? " + " : " := ") << c.arg;
  }
}

TEST(ProgressJobTest, KindsWithoutAJobEndWithMinusOne) {
  for (std::int32_t kind : {0, 5, -1, 99}) {
    BarView view;
    ProgressJobData data;
    data.kind = kind;
    // Preset to something other than Failed, to show that the run overwrites it.
    data.status = JobStatus::GroupNotDeleted;
    EXPECT_EQ(RunProgressJob(data, view), JobStatus::Failed) << kind;
    EXPECT_EQ(JobResultCode(data.status), -1);
  }
}

TEST(ProgressJobTest, AJobPutInPlaceOfAKindsJobRunsOnTheViewAndItsResultIsKept) {
  SetProgressJob(kJobDeleteGroup, [](ProgressJobData& data, ProgressView& view) {
    view.CntUpProgressbar(60);
    view.CntUpProgressbar(20);
    view.ChangeLabelCaption("group " + data.databasePath);
    return JobStatus::GroupNotDeleted;
  });
  BarView view;
  ProgressJobData data;
  data.kind = kJobDeleteGroup;
  data.databasePath = "x";
  EXPECT_EQ(RunProgressJob(data, view), JobStatus::GroupNotDeleted);
  EXPECT_EQ(data.status, JobStatus::GroupNotDeleted);
  // 60 and then 20, counted from an empty bar.
  EXPECT_FLOAT_EQ(view.bar.value, 80);
  EXPECT_EQ(view.status, "group x");
  SetProgressJob(kJobDeleteGroup, {});
  EXPECT_EQ(RunProgressJob(data, view), JobStatus::Failed);
  // Restores the regular job for whatever runs later in this process.
  SetProgressJob(kJobDeleteGroup, DeleteCurrentGroupJob);
  // Only the four kinds take a job.
  SetProgressJob(9, [](ProgressJobData&, ProgressView&) { return JobStatus::Done; });
  // The job was stored, yet the run refuses its kind.
  data.kind = 9;
  EXPECT_EQ(RunProgressJob(data, view), JobStatus::Failed);
  SetProgressJob(9, {});
}
