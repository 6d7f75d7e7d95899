// Weekday numbers and the 7-day / 28-day period arithmetic.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/CalendarDate.h"

namespace {

// Parse throws std::invalid_argument on a bad text, so a mistyped literal fails its test instead
// of comparing a wrong date.
CalendarDate D(const char* ymd) { return CalendarDate::Parse(ymd); }

TEST(CalendarDate, WeekdayNumbersMondayFirst) {
  const struct {
    const char* date;
    const char* expected;
  } cases[] = {
      {"2018/01/01", "1"},  // Monday
      {"2018/01/06", "6"},  // Saturday
      {"2018/01/07", "7"},  // Sunday
      {"2000/02/29", "2"},  // leap day, Tuesday
      {"1970/01/01", "4"},  // Thursday
      {"2026/12/17", "4"},
      {"2018/1/7", "7"},    // one-digit month and day
  };
  for (const auto& c : cases) EXPECT_EQ(GetWeekdayNo(c.date), c.expected) << c.date;
}

TEST(CalendarDate, TextsThatAreNoDatesRaise) {
  // The trailing "x" shows that the whole text has to be a date, not just its beginning, and
  // 2019/02/29 that the day is checked against the year.
  for (const char* bad : {"", "2018/02/30", "2018/13/01", "abc", "2018/01/01x", "2019/02/29"}) {
    EXPECT_THROW(GetWeekdayNo(bad), std::invalid_argument) << bad;
  }
}

TEST(CalendarDate, ParseAndFormatRoundTrip) {
  EXPECT_EQ(D("20180331").ToSlashYmd(), "2018/03/31");
  EXPECT_EQ(D("2018/03/31").ToYmd(), "20180331");
  EXPECT_EQ((D("2018/02/28") + 1).ToYmd(), "20180301");
  EXPECT_EQ((D("2016/02/28") + 1).ToYmd(), "20160229");
  EXPECT_EQ(D("2018/03/31") - D("2018/03/01"), 30);
}

TEST(CalendarDate, SpanWeekdaysOfASunday) {
  std::int16_t first = 0, last = 0;
  // The seven days ending on Sunday 7 January begin on Monday 1 January. The results count from
  // Sunday = 1, so Monday is 2, and ToMondayWeekday turns 2 into 1 and 1 into 7.
  GetSpanWeekdays(D("2018/01/07"), first, last);
  EXPECT_EQ(first, 2);  // Monday 1 January, Sunday-first
  EXPECT_EQ(last, 1);
  EXPECT_EQ(ToMondayWeekday(first), 1);
  EXPECT_EQ(ToMondayWeekday(last), 7);
}

// Period 0 is the 28 days that end on the anchor, both ends included, so the anchor is a last day
// and never a first one. 2018/04/01, one day later, is already period 1, where a truncating 1 / 28
// would give 0. Going back, 2017/10/15 lies 167 days before the anchor, and 167 / 28 gives 5 whole
// periods, hence -5.
TEST(CalendarDate, FourWeekPeriodAroundTheAnchor) {
  const CalendarDate anchor = D("2018/03/31");
  const struct {
    const char* day;
    std::int32_t count;
    const char* start;
    const char* end;
  } cases[] = {
      {"2018/03/31", 0, "20180304", "20180331"}, {"2018/03/04", 0, "20180304", "20180331"},
      {"2018/03/03", -1, "20180204", "20180303"}, {"2018/04/01", 1, "20180401", "20180428"},
      {"2018/04/28", 1, "20180401", "20180428"},  {"2018/04/29", 2, "20180429", "20180526"},
      {"2017/10/15", -5, "20171015", "20171111"},
  };
  for (const auto& c : cases) {
    CalendarDate s, e;
    EXPECT_EQ(FindFourWeekPeriod(anchor, D(c.day), s, e), c.count) << c.day;
    EXPECT_EQ(s.ToYmd(), c.start) << c.day;
    EXPECT_EQ(e.ToYmd(), c.end) << c.day;
  }
  CalendarDate s, e;
  // 10 March lies in period 0, which starts on 4 March; two periods back are 56 days, giving 7
  // January.
  GetFourWeekPeriod(anchor, D("2018/03/10"), -2, s, e);
  EXPECT_EQ(s.ToYmd(), "20180107");
  EXPECT_EQ(e.ToYmd(), "20180203");
}

TEST(CalendarDate, SixPeriodsEndingOnTheAnchor) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"20171015", "20171111"}, {"20171112", "20171209"}, {"20171210", "20180106"},
      {"20180107", "20180203"}, {"20180204", "20180303"}, {"20180304", "20180331"}};
  // Both days fall in the same period, so a first day in mid-period still yields that period from
  // its start. The result 5 is one less than the six pairs stored.
  for (const char* first : {"2017/10/15", "2017/10/20"}) {
    std::vector<std::pair<std::string, std::string>> periods;
    EXPECT_EQ(MakeFourWeekPeriods(D("2018/03/31"), D(first), D("2018/03/31"), periods), 5) << first;
    EXPECT_EQ(periods, expected) << first;
  }
}

TEST(CalendarDate, DayNumbersAndValidDatesOfTheOneCalendar) {
  const struct {
    int y, m, d;
    std::int64_t days;  // since 1970-01-01
  } cases[] = {
      {1970, 1, 1, 0},   {1899, 12, 30, -25569}, {2000, 2, 29, 11016},
      {1969, 12, 31, -1}, {2100, 3, 1, 47541},   {9999, 12, 31, 2932896},
  };
  // Each row is checked in both directions. Days before 1970 are negative, so the way back must
  // round down: -1 is 1969-12-31.
  for (const auto& c : cases) {
    EXPECT_EQ(calendar::DaysFromCivil(c.y, static_cast<unsigned>(c.m), static_cast<unsigned>(c.d)), c.days) << c.y;
    int y = 0, m = 0, d = 0;
    calendar::CivilFromDays(c.days, y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.days;
  }
  EXPECT_TRUE(calendar::IsValidDate(2000, 2, 29));
  // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has one.
  EXPECT_FALSE(calendar::IsValidDate(1900, 2, 29));
  EXPECT_FALSE(calendar::IsValidDate(2018, 4, 31));
  EXPECT_FALSE(calendar::IsValidDate(2018, 13, 1));
  EXPECT_FALSE(calendar::IsValidDate(2018, 0, 1));
  EXPECT_THROW(CalendarDate::Parse("2018/02/29"), std::invalid_argument);
}

}  // namespace
