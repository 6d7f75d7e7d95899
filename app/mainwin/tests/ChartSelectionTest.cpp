// The chart view's pure rules: the chart type of each kind and period, the
// date range of each period and move, the range pickers kept one period
// long, the range test and what each chart library result brings.
#include <gtest/gtest.h>

#include "mainwin/ChartDateRange.h"
#include "mainwin/ChartResultCodes.h"
#include "mainwin/ChartSelection.h"

namespace {

// Rows are kinds and columns are the week, month and six-month periods. The types do not follow
// the kind's number: row 3 expects 500 to 502 and row 4 expects 400 to 402, so a formula on the
// kind would fail here. The row of zeros is for the one-day kind, which has no type in these
// periods.
TEST(ChartTypeTable, EachKindAndPeriodGivesItsTypeAndOtherPairsNone) {
  const std::int16_t expected[8][3] = {{100, 101, 102}, {200, 201, 202}, {300, 301, 302}, {500, 501, 502},
                                       {400, 401, 402}, {600, 601, 602}, {0, 0, 0},       {900, 901, 902}};
  for (std::int16_t kind = 0; kind < 8; ++kind) {
    for (std::int16_t period = kPeriodWeek; period <= kPeriodSixMonths; ++period) {
      SCOPED_TRACE(testing::Message() << kind << "/" << period);
      const auto type = ChartTypeFor(kind, period);
      if (kind == kKindOneDay) {
        EXPECT_FALSE(type);
        continue;
      }
      // Ends the test on a missing type, since the lines below dereference it.
      ASSERT_TRUE(type);
      EXPECT_EQ(*type, expected[kind][period - kPeriodWeek]);
      // The title and button of a drawn type are those of its kind.
      EXPECT_EQ(ChartKindOfType(*type), kind);
    }
    // The day period is the reverse of the others: the one-day kind alone has a type there.
    EXPECT_EQ(ChartTypeFor(kind, kPeriodDay).has_value(), kind == kKindOneDay);
  }
  EXPECT_EQ(ChartTypeFor(kKindOneDay, kPeriodDay), kOneDayChartType);
  EXPECT_EQ(ChartKindOfType(kOneDayChartType), kKindOneDay);
  // Kinds end at 7 and periods at six months, so the next value of each must give no type; 800
  // lies in the gap between the types of the last two rows.
  EXPECT_FALSE(ChartTypeFor(8, kPeriodWeek));
  EXPECT_FALSE(ChartTypeFor(kKindSteps, 5));
  EXPECT_FALSE(ChartKindOfType(800));
  EXPECT_EQ(ChartKindButton(kKindTotalCal), "btnGraph4");
  EXPECT_EQ(ChartKindTitle(kKindExercise), "imgExercise");
}

// One row of the table below: the period and move asked for, the first and last measured days, the
// dates the chart shows with its range end, and then the expected new range.
struct RangeCase {
  const char* name;
  std::int16_t period;
  std::int16_t move;
  const char* first;
  const char* last;
  const char* chartFrom;
  const char* chartTo;
  const char* rangeEnd;
  const char* from;
  const char* to;
};

// Ranges count both end days: a week is 7 days, a month 35 and six months 168, so 2024/03/20 goes
// back to 2024/03/14, 2024/02/15 and 2023/10/05. Moving a week back shifts by one day, moving a
// month back by seven. The measured days limit the result, which is why the month near the first
// day has only 30 days. The last row, held at the first day, expects 155 days.
TEST(DateAdjustment, EachPeriodAndMoveGivesItsRange) {
  const RangeCase cases[] = {
      {"week latest", 2, 2, "2023/01/01", "2024/03/20", "2024/01/01", "2024/01/07", "2024/01/07", "2024/03/14",
       "2024/03/20"},
      {"week back moves one day", 2, -1, "2023/01/01", "2024/03/20", "2024/03/14", "2024/03/20", "2024/03/20",
       "2024/03/13", "2024/03/19"},
      {"week at the first day keeps seven days", 2, -1, "2024/03/10", "2024/04/30", "2024/03/10", "2024/03/12",
       "2024/03/12", "2024/03/10", "2024/03/16"},
      {"week around an end after the last day", 2, 0, "2023/01/01", "2024/03/20", "2024/03/01", "2024/03/07",
       "2024/05/01", "2024/03/14", "2024/03/20"},
      {"day back", 1, -1, "2024/03/01", "2024/03/20", "2024/03/05", "2024/03/05", "2024/03/05", "2024/03/04",
       "2024/03/04"},
      {"day back stops at the first day", 1, -1, "2024/03/10", "2024/03/20", "2024/03/10", "2024/03/10",
       "2024/03/10", "2024/03/10", "2024/03/10"},
      {"day next stops at the last day", 1, 1, "2024/03/10", "2024/03/20", "2024/03/20", "2024/03/20", "2024/03/20",
       "2024/03/20", "2024/03/20"},
      {"month weeks end on the anchor's weekday", 3, 0, "2023/01/01", "2024/03/20", "2024/03/14", "2024/03/20",
       "2024/03/20", "2024/02/15", "2024/03/20"},
      {"month back", 3, -1, "2023/01/01", "2024/03/20", "2024/02/15", "2024/03/20", "2024/03/20", "2024/02/08",
       "2024/03/13"},
      {"month latest shorter than 35 days near the first day", 3, 2, "2024/02/20", "2024/03/20", "2024/03/14",
       "2024/03/20", "2024/03/20", "2024/02/20", "2024/03/20"},
      {"six months latest", 4, 2, "2020/01/01", "2024/03/20", "2024/03/14", "2024/03/20", "2024/03/20", "2023/10/05",
       "2024/03/20"},
      {"six months next stays at the last day", 4, 1, "2020/01/01", "2024/03/20", "2023/10/05", "2024/03/20",
       "2024/03/20", "2023/10/05", "2024/03/20"},
      {"six months back to the first day runs six periods on", 4, -1, "2024/01/10", "2024/12/31", "2024/01/10",
       "2024/03/20", "2024/03/20", "2024/01/10", "2024/06/12"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    DateAdjustInput in;
    in.period = c.period;
    in.move = c.move;
    in.days = {c.first, c.last};
    in.chartFrom = c.chartFrom;
    in.chartTo = c.chartTo;
    in.rangeEnd = c.rangeEnd;
    // Later than the last measured day of each case, so a range wrongly taken from today would
    // show up.
    in.today = "2025/01/01";
    const DateAdjustResult r = DateAdjustment(in);
    EXPECT_FALSE(r.failed);
    EXPECT_FALSE(r.noData);
    EXPECT_EQ(r.from, c.from);
    EXPECT_EQ(r.to, c.to);
  }
}

// Leaving the measured days unset is what makes this the case without data; today then serves as
// both ends. The same input with a move back fails, as there is nothing to move through.
TEST(DateAdjustment, WithoutMeasuredDaysTheRangeIsTodayAndMovesFail) {
  DateAdjustInput in;
  in.period = kPeriodMonth;
  in.today = "2025/02/03";
  DateAdjustResult r = DateAdjustment(in);
  EXPECT_TRUE(r.noData);
  EXPECT_EQ(r.from, "2025/02/03");
  EXPECT_EQ(r.to, "2025/02/03");
  in.move = kMoveBack;
  r = DateAdjustment(in);
  EXPECT_TRUE(r.failed);
  // Dates that are not dates fail as well, setting nothing.
  in = DateAdjustInput{kPeriodMonth, kMoveAround, {"2024/01/01", "2024/03/20"}, "", "", "garbage", "2025/01/01"};
  // The measured days and today are valid here, so the failure has to come from the chart's dates
  // or the range end.
  EXPECT_TRUE(DateAdjustment(in).failed);
}

// UpdateRangeStartDate starts from the end date and derives the start, UpdateRangeEndDate the
// other way round. The date not typed may be empty, but either can come back changed when the
// period runs past a measured day.
TEST(RangePickers, TypedDatesKeepOnePeriodWithinTheMeasuredDays) {
  const MeasuredDays days{"2024/01/01", "2024/03/20"};
  // An end typed after the last day: back to the last day, start a week before.
  RangePickers r = UpdateRangeStartDate(kPeriodWeek, days, {"2024/04/01", "2024/04/10"});
  EXPECT_EQ(r.start, "2024/03/14");
  EXPECT_EQ(r.end, "2024/03/20");
  // An end near the first day: the start is the first day, the end a week on.
  r = UpdateRangeStartDate(kPeriodWeek, days, {"", "2024/01/03"});
  EXPECT_EQ(r.start, "2024/01/01");
  EXPECT_EQ(r.end, "2024/01/07");
  // A start typed with Month: the end 34 days on, but not after the last day.
  r = UpdateRangeEndDate(kPeriodMonth, days, {"2024/03/01", ""});
  // 34 days after 2024/03/01 is 2024/04/04, past the last day. The end is held at 2024/03/20 and
  // the start moves back to 34 days before it, so the typed start is given up to keep the period
  // whole.
  EXPECT_EQ(r.end, "2024/03/20");
  EXPECT_EQ(r.start, "2024/02/15");
  r = UpdateRangeEndDate(kPeriodMonth, days, {"2024/01/10", ""});
  EXPECT_EQ(r.end, "2024/02/13");
  EXPECT_EQ(r.start, "2024/01/10");
  // With 0 the date is an end and the result its start, 167 days earlier. With 1 the count goes
  // forward, and a single day stays where it is.
  EXPECT_EQ(GetStarEndRange(kPeriodSixMonths, "2024/03/20", 0), "2023/10/05");
  EXPECT_EQ(GetStarEndRange(kPeriodDay, "2024/03/20", 1), "2024/03/20");
}

// Both limits belong to the range: the first and last day themselves pass, while one day beyond
// either fails.
TEST(RangeTests, TheRangeLiesWithinTheMeasuredDaysInOrder) {
  const MeasuredDays days{"2024/01/01", "2024/03/20"};
  EXPECT_TRUE(CheckChartRange(days, "2024/01/01", "2024/03/20"));
  EXPECT_FALSE(CheckChartRange(days, "2023/12/31", "2024/03/20"));
  EXPECT_FALSE(CheckChartRange(days, "2024/01/01", "2024/03/21"));
  EXPECT_FALSE(CheckChartRange(days, "2024/02/02", "2024/02/01"));
  // The earlier of the two dates comes back, so a day past the last one is pulled back to it.
  EXPECT_EQ(CheckOneDayRange("2024/03/20", "2024/04/01"), "2024/03/20");
  EXPECT_EQ(CheckOneDayRange("2024/03/20", "2024/03/01"), "2024/03/01");
  EXPECT_TRUE(IsLatestDate("2024/03/20", "2024/03/20"));
  EXPECT_EQ(SlashDate("20240320"), "2024/03/20");
  EXPECT_EQ(SlashDate(""), "");
}

// Trace and message are independent: 210 brings a message without a trace, 640 a trace without a
// message, and 0 neither. For 1140 and 999 the trace text is the number itself.
TEST(ChartResultCodes, EachResultBringsItsTraceAndMessage) {
  struct Case {
    int result;
    const char* level;
    const char* trace;
    const char* key;
    const char* extra;
  } cases[] = {
      {0, "", "", "", ""},
      {110, "1", "ERR_PRINT_NO_PRINTER_VALUE", "USEL-I-0001", ""},
      {130, "2", "ERR_PRINT_NO_PRINTER_VALUE", "USEL-C-0004", "(DLL)Plotrin ERROR"},
      {210, "", "", "USEL-C-0004", "(DLL)Plotrin ERROR"},
      {1200, "2", "ERR_EXCEPTION", "USEL-C-0004", "(DLL)Plotrin ERR_EXCEPTION"},
      {640, "1", "ERR_ACTIVITY_LEVEL_MAX_NO_EFFECTIVE_DATA_IN_FILE_VALUE", "", ""},
      {1140, "1", "1140", "", ""},
      {999, "1", "999", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    const ChartResultAction a = ActionForChartResult(c.result);
    EXPECT_EQ(a.traceLevel, c.level);
    EXPECT_EQ(a.traceMessage, c.trace);
    EXPECT_EQ(a.messageKey, c.key);
    EXPECT_EQ(a.messageExtra, c.extra);
  }
}

}  // namespace
