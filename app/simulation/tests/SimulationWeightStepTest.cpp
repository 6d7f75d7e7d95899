// The weight-loss dialog's step on a real database: the filling for the
// current user in kilograms and pounds, the saved plan, the weight boxes,
// the recalculation with the stored days and the BMI file.
#include <QImage>

#include <filesystem>

#include "testsupport/simulation/SimulationFixture.h"
#include "TempTree.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "fs/NativePath.h"
#include "plan/GeneralData.h"

namespace {

using simtest::MetricDay;
using simtest::PoundDay;

// Adds nothing to the shared fixture and only gives the suite its name. The tests store their days
// before they call Load, because Load fills the form from the database.
class SimulationWeightStepTest : public simtest::SimulationTest {};

TEST_F(SimulationWeightStepTest, FillsFromTheLatestDayInKilograms) {
  // Two days are stored so that the form has to choose the later one, which `now` then shows.
  Store({MetricDay("20120301"), MetricDay("20120315")});
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  const SimulationWeightForm& f = step.Form();
  EXPECT_TRUE(step.Ready());
  EXPECT_FALSE(step.GetUnitFlag());
  EXPECT_EQ(f.now, QDate(2012, 3, 15));
  EXPECT_EQ(f.userWeight, "65.2");
  EXPECT_EQ(f.userHeight, "170");
  EXPECT_EQ(f.startWeight, "65.2");
  EXPECT_EQ(f.startHeight, "170");
  // Without a saved plan the target starts one unit below the start weight: 65.2 - 1.0 here, and
  // 176 - 1 in the test in pounds.
  EXPECT_EQ(f.targetWeight, "64.2");
  EXPECT_EQ(f.unitWeight, "kg");
  EXPECT_EQ(f.userNames, "Name: Anna B Berg");
  EXPECT_EQ(f.dietStart, QDate(2012, 4, 2));  // tomorrow
  EXPECT_EQ(f.period.selected, 2);           // PERIOD_DEFALT: 3 months
  // Both ends belong to the plan, so three months from 04/02 end on 07/01 and not on 07/02.
  EXPECT_EQ(f.dietEnd, QDate(2012, 7, 1));
  EXPECT_EQ(f.dietEndText, "2012/07/01");
  EXPECT_EQ(f.bmi, "22.6");  // 65.2 x 10000 / 170^2 = 22.56
  EXPECT_EQ(f.startBmi, "22.6");
  EXPECT_EQ(f.targetBmi, "22.2");
  EXPECT_EQ(f.lossWeight, "1.0");
  EXPECT_FALSE(f.setumeVisible);
  EXPECT_FALSE(f.actKindVisible);
  EXPECT_TRUE(f.reCalcEnabled);
  // Saving waits for a recalculation, and the graph waits for a saved plan.
  EXPECT_FALSE(f.saveEnabled);
  EXPECT_FALSE(f.graphEnabled);
  // Load has already written the index file, with the same rounded index the form shows.
  EXPECT_EQ(vt::test::ReadFile(platform::NativePath(Ini_GetTempDataPath() + "bmi.txt")), "700\r\n22.6\r\n");
}

TEST_F(SimulationWeightStepTest, BmiChartIsDrawnIntoItsBitmapAndAFailedOneShowsNone) {
  Store({MetricDay("20120315")});
  const std::filesystem::path bitmap = platform::NativePath(Ini_GetTempDataPath() + "bmi.bmp");
  std::filesystem::create_directories(bitmap.parent_path());
  // The old content is no bitmap, so the picture read back below can only come from a new drawing.
  vt::test::WriteFile(bitmap, "stale");
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  EXPECT_TRUE(Keys().empty());
  ASSERT_EQ(step.Form().bmiPicture, std::filesystem::absolute(bitmap).string());
  // The chart window's size; 22.6 draws a bar in the colour of class 1.
  const QImage picture = QImage(QString::fromStdString(bitmap.string()), "BMP").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), QSize(300, 300));
  // A pixel inside the bar is checked because a blank bitmap would also have the right size.
  EXPECT_EQ(picture.pixel(20, 150), qRgb(80, 165, 100));

  // A bitmap that cannot be written: a plain box, and no picture at all.
  std::filesystem::remove(bitmap);
  // A directory now stands under the bitmap's name, and the entry inside it keeps it from being
  // empty, so no file can be written there.
  std::filesystem::create_directories(bitmap / "taken");
  // The same step draws again, so this also shows that the picture of the earlier success is
  // dropped from the form.
  step.BMI();
  ASSERT_EQ(Keys().size(), 1u);
  // The marker character stands where the message names the file. Only the text before it is
  // compared below, so the test does not depend on how the path is written.
  const std::string failure = MessageText("DSIM-C-0005", {{"code", "220"}, {"file", "\x01"}});
  ASSERT_NE(failure.rfind("DSIM-C-0005", 0), 0u) << "the resource holds the message";
  EXPECT_EQ(Keys()[0].rfind("<" + failure.substr(0, failure.find('\x01')), 0), 0u) << Keys()[0];
  EXPECT_EQ(step.Form().bmiPicture, "");
  std::filesystem::remove_all(bitmap);
}

TEST_F(SimulationWeightStepTest, FillsFromTheLatestDayInPounds) {
  Store({PoundDay("20120315")});
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  const SimulationWeightForm& f = step.Form();
  EXPECT_TRUE(step.GetUnitFlag());
  EXPECT_EQ(f.userWeight, "176");
  EXPECT_EQ(f.startWeight, "176");
  EXPECT_EQ(f.targetWeight, "175");
  EXPECT_EQ(f.startHeight, "5");
  EXPECT_EQ(f.startHeightInch, "9");
  EXPECT_EQ(f.heightFeetInch, "5 ft 9in");
  // In pounds one combined text of feet and inches takes the place of the plain height.
  EXPECT_TRUE(f.heightFeetInchVisible);
  EXPECT_FALSE(f.userHeightVisible);
  EXPECT_EQ(f.unitWeight, "lb");
  EXPECT_EQ(f.lossWeight, "1");
}

// Only the unit text "1" plans in pounds: any other text of the latest day,
// blank included, plans in kilograms.
TEST_F(SimulationWeightStepTest, LatestDayWithAnOddUnitTextPlansInKilograms) {
  const struct {
    const char* unit;
    bool pounds;
    const char* userWeight;
  } cases[] = {
      {"1", true, "176"}, {"0", false, "80.0"}, {"2", false, "80.0"},
      {"", false, "80.0"}, {" ", false, "80.0"}, {"x", false, "80.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("unit '") + c.unit + "'");
    // Each pass stores the same date again, so the day of the pass before has to go first.
    db.Exec("DELETE FROM DAY_MEASUREMENT");
    ChartDayRecord day = PoundDay("20120315");
    day.SELECT_UNIT = c.unit;
    Store({day});
    SimulationWeightStep step(view, GetCurrentUserID());
    step.Load();
    EXPECT_EQ(step.GetUnitFlag(), c.pounds);
    // The record is the same in every pass apart from its unit text: 80.0 kg and 176 lb are one
    // weight, and the unit alone decides which is shown.
    EXPECT_EQ(step.Form().userWeight, c.userWeight);
    EXPECT_EQ(step.Form().unitWeight, c.pounds ? "lb" : "kg");
  }
}

TEST_F(SimulationWeightStepTest, UserWithoutStoredDays) {
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  // Having no stored day is an ordinary state and not an error: the boxes show 0, Ready stays
  // false and no message appears.
  EXPECT_EQ(step.Form().userWeight, "0");
  EXPECT_EQ(step.Form().userHeight, "0");
  EXPECT_FALSE(step.Ready());
  EXPECT_TRUE(Keys().empty());
}

TEST_F(SimulationWeightStepTest, LongNamesAreCutToTheirRoom) {
  // The names are changed in the fixture's user as well as in the database row, so both sources
  // agree whichever one is read.
  user.first = "Maximiliane";
  user.middle = " ";
  user.last = "Oberhollenzer";
  db.Exec("UPDATE [USER] SET FIRST_NAME='Maximiliane', MIDDLE_NAME=' ', LAST_NAME='Oberhollenzer'");
  Store({MetricDay("20120315")});
  SimulationWeightStep step(view, GetCurrentUserID());
  // The blank middle name adds no second space: "Maximiliane Ob" is 11 + 1 + 2 = 14 characters.
  step.Load();
  // 200 pixels of room less "Name: " (60) leaves 14 characters.
  EXPECT_EQ(step.Form().userNames, "Name: Maximiliane Ob");
}

TEST_F(SimulationWeightStepTest, SaveTwiceKeepsOnePlanDatedTheLastSave) {
  Store({MetricDay("20120315")});
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  step.Save();
  // The day moves on between the two saves. Fourteen rows that carry the new date show that the
  // first plan was replaced and not added to.
  SetToday(2012, 4, 2);
  step.ReducedDietYes();
  step.Save();
  const std::vector<std::string> rows = PlanRows();
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0], "2012/04/02 IT007001=2");
  // The start date stays as Load set it, the day after 04/01, although today has moved on to that
  // day.
  EXPECT_EQ(rows[1], "2012/04/02 IT007002=20120402");
  EXPECT_EQ(rows[2], "2012/04/02 IT007003=20120701");
  EXPECT_EQ(rows[4], "2012/04/02 IT007005=True");
  EXPECT_EQ(rows[5], "2012/04/02 IT007006=0");  // by food: food and amount positions
  EXPECT_EQ(rows[7], "2012/04/02 IT007008=");
  EXPECT_EQ(rows[8], "2012/04/02 IT007009=65.2");
  EXPECT_EQ(rows[9], "2012/04/02 IT007010=64.2");
  EXPECT_EQ(rows[13], "2012/04/02 IT007014=0");
  // After a save there is nothing left to save or cancel until the form changes, and the graph has
  // a plan to draw.
  EXPECT_FALSE(step.Form().saveEnabled);
  EXPECT_TRUE(step.Form().graphEnabled);
  EXPECT_FALSE(step.Form().cancelEnabled);

  // Turning the diet off writes the food position as an empty text; the 0 of the save before would
  // still name the first food.
  step.ReducedDietNo();
  step.Save();
  EXPECT_EQ(PlanRows()[4], "2012/04/02 IT007005=False");
  EXPECT_EQ(PlanRows()[5], "2012/04/02 IT007006=");
}

TEST_F(SimulationWeightStepTest, FailedSaveLeavesTheEarlierPlanWhole) {
  Store({MetricDay("20120315")});
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  step.Save();
  const std::vector<std::string> before = PlanRows();
  // The trigger refuses just one of the plan's rows, so the save fails while other rows could
  // still be accepted.
  db.Exec("CREATE TRIGGER [no_plan] BEFORE INSERT ON [GENERAL_DATA] WHEN NEW.SUB_ITEM='IT007009' "
          "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // A new date and a new weight make any row of the failed save stand out from the earlier plan.
  SetToday(2012, 4, 3);
  step.Form().startWeight = "70.0";
  step.Save();
  // The database layer names the refused row; the dialog says the plan was
  // not saved.
  EXPECT_EQ(Keys(), (std::vector<std::string>{"<constraint failed>", "DSIM-C-0001"}));
  // Equality with the earlier rows shows that nothing of the new plan stayed and that nothing of
  // the old one was lost.
  EXPECT_EQ(PlanRows(), before);
}

TEST_F(SimulationWeightStepTest, SavedPlanInTheOtherUnitIsShownWithoutRewriting) {
  Store({PoundDay("20120315")});
  SimulationData plan = chartfix::Plan("20120320", "20120619", "70.5", "65.5");
  plan.DietPeriod = "2";
  plan.LossWeight = "5.0";
  plan.StartHeight = "170";
  // The plan is stored in kilograms while the latest day is in pounds, so each shown weight has to
  // be converted on loading.
  plan.UnitFlag = "0";
  plan.ReducedDiet = "False";
  chartfix::InsertPlan(user.userId, plan);
  const std::vector<std::string> before = PlanRows();

  for (const char* language : {"0", "1"}) {
    SCOPED_TRACE(language);
    SetLanguage(language);
    SimulationWeightStep step(view, GetCurrentUserID());
    step.Load();
    EXPECT_EQ(step.Form().startWeight, "154");  // 70 kg, in either layout
    EXPECT_EQ(step.Form().startHeight, "5");
  }
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  const SimulationWeightForm& f = step.Form();
  EXPECT_EQ(f.startWeight, "154");  // 70 kg
  EXPECT_EQ(f.targetWeight, "144");
  // The loss agrees with the two shown weights, 154 - 144 = 10. The saved 5.0 kg converted on its
  // own would be about 11 lb.
  EXPECT_EQ(f.lossWeight, "10");
  EXPECT_EQ(f.startHeight, "5");
  // The height comes from the plan and not from the latest day: 170 cm is 66.9 inches, shown as 5
  // ft 7, where the day alone gives 5 ft 9.
  EXPECT_EQ(f.startHeightInch, "7");
  EXPECT_EQ(f.dietStart, QDate(2012, 3, 20));
  EXPECT_EQ(f.dietEnd, QDate(2012, 6, 19));
  EXPECT_EQ(f.food.selected, 0);
  EXPECT_EQ(f.reducedCal.selected, 0);
  EXPECT_EQ(f.foodEnergy, "0");
  EXPECT_FALSE(f.reducedDiet);
  // Rows outside the plan's sub-items are not read.
  db.Exec("INSERT INTO GENERAL_DATA (USER_ID, YEAR, MONTH, DAY, ITEM, SUB_ITEM, VALUE) VALUES "
          "('U000000001','2018','01','01','IT007','IT007099','9')");
  // The extra row is dated years later than the plan, so a reading that simply took the newest row
  // would be caught here.
  EXPECT_EQ(GetSimulationData(user.userId).StartWeight, "70.5");
  // Shown as saved, not saved again.
  EXPECT_FALSE(f.saveEnabled);
  EXPECT_TRUE(f.graphEnabled);
  // The one additional row is the one inserted above; loading the plan three times wrote none.
  EXPECT_EQ(PlanRows().size(), before.size() + 1);
  EXPECT_EQ(PlanRows().front(), before.front());
}

TEST_F(SimulationWeightStepTest, PlanDatesFollowStartAndPeriod) {
  Store({MetricDay("20120315")});
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  // Position 0 is a period of one month.
  step.PeriodSelected(0);
  step.DietStartChanged(QDate(2012, 1, 31));
  EXPECT_EQ(step.Form().dietEnd, QDate(2012, 2, 29));  // the 31st is missing in February
  EXPECT_TRUE(step.Form().reCalcEnabled);
  // An end date picked by hand replaces the one worked out from the period.
  step.DietEndClicked(QDate(2012, 3, 3));
  EXPECT_EQ(step.Form().dietEndText, "2012/03/03");
}

TEST_F(SimulationWeightStepTest, WeightBoxChecks) {
  struct Case {
    const char* name;
    bool pounds;
  };
  for (const Case c : {Case{"kilograms", false}, Case{"pounds", true}}) {
    SCOPED_TRACE(c.name);
    db.Exec("DELETE FROM DAY_MEASUREMENT");
    Store({c.pounds ? PoundDay("20120315") : MetricDay("20120315")});
    // The view and the message list outlive a pass of this loop, so the focus and messages of the
    // first unit would otherwise be counted in the second.
    view.focus.clear();
    boxes->Clear();
    SimulationWeightStep step(view, GetCurrentUserID());
    step.Load();
    SimulationWeightForm& f = step.Form();
    f.startWeight = "80";
    f.targetWeight = "76";
    // Leaving the start box puts its text into the unit's format and works out the loss again, 80
    // - 76 = 4.
    EXPECT_TRUE(step.LeaveStartWeight());
    EXPECT_EQ(f.startWeight, c.pounds ? "80" : "80.0");
    EXPECT_EQ(f.lossWeight, c.pounds ? "4" : "4.0");
    // A target above the start is refused, and the refused 81 stays in the box.
    f.targetWeight = "81";
    EXPECT_FALSE(step.LeaveTargetWeight());
    f.lossWeight = "250";
    EXPECT_FALSE(step.LeaveLossWeight());
    f.lossWeight = "6";
    // An accepted loss rewrites the target from the start, 80 - 6 = 74, which also replaces the
    // refused 81.
    EXPECT_TRUE(step.LeaveLossWeight());
    EXPECT_EQ(f.targetWeight, c.pounds ? "74" : "74.0");
    f.startWeight = "abc";
    EXPECT_FALSE(step.LeaveStartWeight());
    // The loss of 250 refused above passes now, because there is no start weight to check it
    // against.
    f.startWeight = "0";
    f.lossWeight = "250";
    EXPECT_TRUE(step.LeaveLossWeight());  // no start weight: only reformatted
    // Three refusals give three messages and three focus moves in the same order; the accepted
    // calls add neither.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"DSIM-I-0003", "DSIM-I-0004", "DSIM-I-0002"}));
    EXPECT_EQ(view.focus, (std::vector<PlanBox>{PlanBox::TargetWeight, PlanBox::LossWeight, PlanBox::StartWeight}));
  }
}

TEST_F(SimulationWeightStepTest, RecalculationFromTheStoredDays) {
  SetLanguage("0");
  // The average is (200 + 250 + 301) / 3 = 250.33, shown as 250.
  Store({MetricDay("20120310", "200"), MetricDay("20120312", "250"), MetricDay("20120315", "301")});
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  SimulationWeightForm& f = step.Form();
  EXPECT_TRUE(f.actKindVisible);
  EXPECT_TRUE(f.setumeVisible);
  f.startWeight = "80.0";
  f.targetWeight = "75.0";
  f.lossWeight = "5.0";
  // The start has to be set first, because changing it works out the end date again from the
  // period and would overwrite a picked one.
  step.DietStartChanged(QDate(2012, 4, 2));
  step.DietEndClicked(QDate(2012, 5, 2));  // 31 days
  step.ReCalc();
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(f.aveActCals, "250");
  // 5 kg x 7000 / 31 days = 1129.03, and the target adds the two shown figures, 250 + 1129 = 1379.
  EXPECT_EQ(f.moreCal, "1129");
  EXPECT_EQ(f.targetActCals, "1379");
  EXPECT_EQ(f.aveWalkMin, "67");   // 250 x 60 / (80 x 2.8)
  EXPECT_EQ(f.walkCaption, "Walking");
  // A successful recalculation swaps the two buttons, so a plan can be saved only with figures
  // that match its inputs.
  EXPECT_TRUE(f.saveEnabled);
  EXPECT_FALSE(f.reCalcEnabled);

  // The diet alone covers the deficit.
  step.ReducedDietYes();
  step.FoodCalClicked(1);
  // The entry is added by the test so that the reduction equals the rounded deficit exactly, the
  // edge at which the diet just covers it.
  f.reducedCal.entries.push_back({"1129", 1129});
  step.ReducedCalChanged(static_cast<int>(f.reducedCal.entries.size()) - 1);
  step.ReCalc();
  EXPECT_EQ(Keys(), std::vector<std::string>{"DSIM-I-0001"});
  EXPECT_TRUE(view.reCalcFocused);
  // The refusal swaps the buttons back: the plan cannot be saved and a new recalculation is open.
  EXPECT_TRUE(f.reCalcEnabled);
  EXPECT_FALSE(f.saveEnabled);

  // A goal before the start is refused.
  boxes->Clear();
  // The weights are still valid, so the checks pass them and reach the day count, which is not
  // positive for an end before 04/02.
  step.DietEndClicked(QDate(2012, 3, 31));
  step.ReCalc();
  EXPECT_EQ(Keys(), std::vector<std::string>{"DSIM-I-0005"});
  EXPECT_EQ(view.focus.back(), PlanBox::DietEnd);
}

TEST_F(SimulationWeightStepTest, ActivityListsUseTheStartWeight) {
  Store({MetricDay("20120315", "150")});
  SimulationWeightStep step(view, GetCurrentUserID());
  step.Load();
  SimulationWeightForm& f = step.Form();
  EXPECT_TRUE(f.activityListsVisible);
  // This weight differs from the measured one on purpose: with 65.2 kg the same energy would take
  // about 55 minutes.
  f.startWeight = "50.0";
  // The average energy is set by hand, so selecting an activity works from the shown text without
  // a recalculation before it.
  f.aveActCals = "150";
  // Golf, 3.5 METs: 150 x 60 / (2.5 x 50) = 72.
  step.AverageSelected(4);
  EXPECT_EQ(f.aveActMin, "72");
}

}  // namespace
