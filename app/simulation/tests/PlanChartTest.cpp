// The plan chart window's ranges (bounds, first range, paging by weeks and
// 28-day periods aligned to the latest day), its summary texts and
// "sim.txt", and the conversions of a saved plan's units.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/DateText.h"
#include "plan/GeneralData.h"
#include "simulation/PlanChartRange.h"
#include "simulation/PlanChartSummary.h"

namespace {

CalendarDate D(const char* ymd) { return CalendarDate::Parse(ymd); }

std::string Text(const ChartRange& r) { return r.from.ToSlashYmd() + "-" + r.to.ToSlashYmd(); }

// Last measured day a Wednesday: weeks run Thursday to Wednesday.
const CalendarDate kLast = D("2012/03/14");
const CalendarDate kPlanStart = D("2012/01/10");
const CalendarDate kPlanEnd = D("2012/04/09");
const PlanChartDays kDays{kPlanStart, kPlanEnd, kLast};

TEST(PlanChartRangeTest, BoundsFromThePlanAndTheLastMeasuredDay) {
  const PlanChartBounds b = AdjustBounds(kDays);
  EXPECT_EQ(b.monthHi.ToSlashYmd(), "2012/04/25");  // Wednesday 04/11 + 14
  EXPECT_EQ(b.monthLo.ToSlashYmd(), "2011/12/22");  // Thursday 01/05 - 14
  EXPECT_EQ(b.sixHi.ToSlashYmd(), "2012/06/06");    // two periods after 03/15-04/11
  EXPECT_EQ(b.sixLo.ToSlashYmd(), "2011/09/29");    // three periods before 12/22-01/18
}

TEST(PlanChartRangeTest, OneMonthViewPagesByWeeksWithinTheBounds) {
  const PlanChartBounds b = AdjustBounds(kDays);
  ChartRange r = DisplayRange(PlanView::Month, b, kDays, {}, 0);
  EXPECT_EQ(Text(r), "2012/02/23-2012/03/28");  // five weeks, the last ending two weeks after 03/14

  const char* const forward[] = {"2012/03/01-2012/04/04", "2012/03/08-2012/04/11", "2012/03/15-2012/04/18",
                                 "2012/03/22-2012/04/25"};
  for (const char* expected : forward) {
    ASSERT_TRUE(NextEnabled(r, b.monthHi)) << expected;
    r = DisplayRange(PlanView::Month, b, kDays, r, +1);
    EXPECT_EQ(Text(r), expected);
  }
  EXPECT_FALSE(NextEnabled(r, b.monthHi));
  r = DisplayRange(PlanView::Month, b, kDays, r, +1);  // stays at the upper bound
  EXPECT_EQ(Text(r), "2012/03/22-2012/04/25");

  int pages = 0;
  while (PreviousEnabled(r, b.monthLo) && pages < 20) {
    const ChartRange before = r;
    r = DisplayRange(PlanView::Month, b, kDays, r, -1);
    ++pages;
    if (PreviousEnabled(r, b.monthLo)) {
      EXPECT_EQ(before.to - r.to, 7) << Text(r);
    }
  }
  EXPECT_EQ(Text(r), "2011/12/22-2012/01/25");  // the lower bound is the fifth week start
  r = DisplayRange(PlanView::Month, b, kDays, r, -1);
  EXPECT_EQ(Text(r), "2011/12/22-2012/01/18");  // four weeks from the lower bound
  EXPECT_FALSE(PreviousEnabled(r, b.monthLo));
}

TEST(PlanChartRangeTest, SixMonthViewPagesByPeriods) {
  const PlanChartBounds b = AdjustBounds(kDays);
  ChartRange r = DisplayRange(PlanView::SixMonths, b, kDays, {}, 0);
  EXPECT_EQ(Text(r), "2011/11/24-2012/05/09");
  EXPECT_EQ(r.to - r.from + 1, 6 * 28);

  const ChartRange next = DisplayRange(PlanView::SixMonths, b, kDays, r, +1);
  EXPECT_EQ(Text(next), "2011/12/22-2012/06/06");
  EXPECT_FALSE(NextEnabled(next, b.sixHi));

  r = DisplayRange(PlanView::SixMonths, b, kDays, r, -1);
  EXPECT_EQ(Text(r), "2011/10/27-2012/04/11");
  r = DisplayRange(PlanView::SixMonths, b, kDays, r, -1);
  EXPECT_EQ(Text(r), "2011/09/29-2012/03/14");
  EXPECT_FALSE(PreviousEnabled(r, b.sixLo));
  r = DisplayRange(PlanView::SixMonths, b, kDays, r, -1);  // six periods from the lower bound
  EXPECT_EQ(Text(r), "2011/09/29-2012/03/14");
}

TEST(PlanChartRangeTest, PlanThatEndedBeforeTheLastMeasuredDay) {
  const PlanChartDays days{D("2011/12/01"), D("2012/02/20"), kLast};  // the plan ends on a Monday
  const PlanChartBounds b = AdjustBounds(days);
  // Built around the plan end: its week ends on Wednesday 02/22.
  EXPECT_EQ(Text(DisplayRange(PlanView::Month, b, days, {}, 0)), "2012/02/02-2012/03/07");
}

// The first view of a plan from Monday 2012/04/02 to Sunday 07/01, by the
// last measurement's distance from the plan. Around the last measured day
// while that range reaches the plan; else, and without any measured day,
// the plan's first page: the page at which paging back stops, five weeks or
// six 28-day periods from the lower bound.
TEST(PlanChartRangeTest, FirstViewByTheLastMeasurementsDistanceFromThePlan) {
  struct Case {
    const char* name;
    const char* latest;
    bool measured;
    const char *month, *six;
    bool monthFirstPage, sixFirstPage;  // the plan's first page in place of the range around the day
  };
  const Case cases[] = {
      // Thursday, four days before: weeks Friday to Thursday.
      {"within two weeks", "2012/03/29", true, "2012/03/16-2012/04/12", "2012/01/06-2012/05/24", false, false},
      // Monday, three weeks before: the one-month range around it ended on
      // 03/26, before the plan; the six-month one reaches it.
      {"three weeks", "2012/03/12", true, "2012/03/13-2012/04/16", "2011/12/20-2012/05/07", true, false},
      // Three months before: the one-month range was the one day 03/13 and
      // the six-month one ended on 02/27.
      {"three months", "2012/01/02", true, "2012/03/13-2012/04/16", "2012/01/03-2012/06/18", true, true},
      // Never measured: the weeks of the dialog's latest day, Sunday 04/01.
      {"no measurement", "2012/04/01", false, "2012/03/19-2012/04/22", "2012/01/09-2012/06/24", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanChartDays days{D("2012/04/02"), D("2012/07/01"), D(c.latest), c.measured};
    const PlanChartBounds b = AdjustBounds(days);
    for (const PlanView view : {PlanView::Month, PlanView::SixMonths}) {
      const ChartRange first = DisplayRange(view, b, days, {}, 0);
      EXPECT_EQ(Text(first), view == PlanView::Month ? c.month : c.six);
      EXPECT_LE(first.from, days.planStart);
      EXPECT_GE(first.to, days.planStart);
      EXPECT_TRUE(NextEnabled(first, b.Hi(view)));
      // The plan's first page is where paging back stops: a page forward
      // and back again returns to it.
      if (view == PlanView::Month ? c.monthFirstPage : c.sixFirstPage) {
        EXPECT_EQ(first.from, b.Lo(view));
        EXPECT_FALSE(PreviousEnabled(first, b.Lo(view)));
        const ChartRange next = DisplayRange(view, b, days, first, +1);
        EXPECT_EQ(Text(DisplayRange(view, b, days, next, -1)), Text(first));
      }
    }
  }
}

TEST(PlanChartSummaryTest, ChangeSinceTheStartWithItsSignAndUnit) {
  struct Case {
    const char *user, *start;
    bool pounds;
    const char *change, *height;
  };
  const Case cases[] = {
      {"67.5", "70.0", false, "-2.5kg", "170cm"},
      {"71.0", "70.0", false, "+1.0kg", "170cm"},
      {"70.0", "70.0", false, "0.0kg", "170cm"},
      {"153", "150", true, "+3lb", "5ft9in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    PlanSummaryInputs in;
    in.dietStart = QDate(2012, 4, 2);
    in.dietEnd = QDate(2012, 7, 1);
    in.now = QDate(2012, 3, 15);
    in.userWeight = c.user;
    in.startWeight = c.start;
    in.targetWeight = "65.0";
    in.pounds = c.pounds;
    in.userHeight = c.pounds ? "5" : "170";
    in.heightInch = "9";
    in.unitWeight = c.pounds ? "lb" : "kg";
    in.unitHeight = c.pounds ? "ft" : "cm";
    in.unitInch = "in";
    in.screenFormat = "dd\\.MM\\.yyyy";
    const PlanSummary s = MakePlanSummary(in);
    EXPECT_EQ(s.change, c.change);
    EXPECT_EQ(s.height, c.height);
    EXPECT_EQ(s.weightStart, std::string(c.start) + in.unitWeight);
    EXPECT_EQ(s.dietStart, "02.04.2012");
  }
  EXPECT_EQ(SimFileContent(QDate(2012, 4, 2), "80.5", QDate(2012, 7, 1), "75"),
            "20120402,80.5\r\n20120701,75\r\n");
}

TEST(PlanUnitsTest, ConvertWeightUnitAndPeriodEnd) {
  EXPECT_EQ(ConvertWeightUnit("70.5", 1), "154");  // whole kilograms to pounds
  EXPECT_EQ(ConvertWeightUnit("154", 0), "70");
  EXPECT_EQ(ConvertWeightUnit(" ", 1), "0");
  EXPECT_THROW(ConvertWeightUnit("abc", 0), std::invalid_argument);
  EXPECT_EQ(GetPeriodEndDate(QDate(2012, 1, 31), 1), QDate(2012, 2, 29));
  EXPECT_EQ(GetPeriodEndDate(QDate(2012, 1, 15), 1), QDate(2012, 2, 14));
}

}  // namespace
