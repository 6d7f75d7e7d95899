/*
 * Checks the date-range helpers with fixed dates, so no result depends on today's date. The picker
 * setters must limit a given date to its bounds and derive a default for an empty one, while the
 * range checks only answer whether a date would fit. A last table covers period ends counted in
 * whole months.
 */
#include <gtest/gtest.h>

#include <QDateEdit>

#include "forms/DateRangeCommon.h"

TEST(DatePickerRangeTest, FromPicker) {
  struct Case {
    const char* minimum;
    const char* maximum;
    // A given date is limited to the two bounds, both inclusive. An empty one is counted from the
    // maximum: 2024/03/10 with "d" and -6 gives 2024/03/04, which a minimum of 2024/03/08 raises
    // to 2024/03/08. With no interval either, the minimum is the result.
    const char* date;
    const char* interval;
    double count;
    const char* result;
  } cases[] = {
      {"2024/03/01", "2024/03/31", "2024/02/20", "", 0, "2024/03/01"},
      {"2024/03/01", "2024/03/31", "2024/04/02", "", 0, "2024/03/31"},
      {"2024/03/01", "2024/03/31", "2024/03/15", "", 0, "2024/03/15"},
      {"2024/03/01", "2024/03/31", "2024/03/01", "", 0, "2024/03/01"},
      {"2024/03/01", "2024/03/31", "2024/03/31", "", 0, "2024/03/31"},
      {"2024/03/01", "2024/03/10", "", "d", -6, "2024/03/04"},
      {"2024/03/08", "2024/03/10", "", "d", -6, "2024/03/08"},
      {"2024/03/01", "2024/03/10", "", "", 0, "2024/03/01"},
      {"2023/01/01", "2024/03/31", "", "m", -1, "2024/02/29"},  // the month lacks the 31st
      {"2024/01/01", "2024/03/10", "", "ww", -2, "2024/02/25"},
      {"2024/03/01", "2024/03/10", "", "d", 5, "2024/03/15"},  // never tested against the maximum
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.interval);
    QDateEdit picker;
    EXPECT_EQ(SetFromDatePicker(&picker, c.minimum, c.maximum, c.date, c.interval, c.count), c.result);
    // The returned text and the date left in the widget must agree.
    EXPECT_EQ(DateToText(picker.date()), c.result);
  }
}

TEST(DatePickerRangeTest, ToPicker) {
  struct Case {
    // The maximum comes first here, unlike in the table above; an empty date falls back to it.
    const char* maximum;
    const char* date;
    const char* minimum;
    const char* result;
  } cases[] = {
      {"2024/03/31", "", "2024/03/01", "2024/03/31"},
      {"2024/03/31", "2024/04/01", "2024/03/01", "2024/03/31"},
      {"2024/03/31", "2024/02/29", "2024/03/01", "2024/03/01"},
      {"2024/03/31", "2024/03/31", "2024/03/01", "2024/03/31"},
      {"2024/03/31", "2024/03/01", "2024/03/01", "2024/03/01"},
      {"2024/03/31", "2023/12/31", "", "2023/12/31"},  // an empty minimum sets no lower limit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    QDateEdit picker;
    EXPECT_EQ(SetToDatePicker(&picker, c.maximum, c.date, c.minimum), c.result);
  }
  QDateEdit picker;
  // With neither a date nor a maximum there is nothing to fall back to, so the call throws.
  EXPECT_THROW(SetToDatePicker(&picker, "", "", ""), std::invalid_argument);
}

TEST(DatePickerRangeTest, RangeTests) {
  EXPECT_EQ(IsDateInRange(nullptr, "2024/03/31", "", "2024/03/01"), kTrue);
  // An empty date passes before the bounds matter: here the maximum lies before the minimum.
  EXPECT_EQ(IsDateInRange(nullptr, "2024/01/01", "", "2024/12/31"), kTrue);
  EXPECT_EQ(IsDateInRange(nullptr, "2024/03/31", "2024/03/31", "2024/03/01"), kTrue);
  EXPECT_EQ(IsDateInRange(nullptr, "2024/03/31", "2024/03/01", "2024/03/01"), kTrue);
  EXPECT_EQ(IsDateInRange(nullptr, "2024/03/31", "2024/04/01", "2024/03/01"), kFalse);
  EXPECT_EQ(IsDateInRange(nullptr, "2024/03/31", "2024/02/29", "2024/03/01"), kFalse);

  EXPECT_EQ(IsPeriodInRange(nullptr, "2024/03/01", "2024/03/31", "", "", 0), kTrue);
  EXPECT_EQ(IsPeriodInRange(nullptr, "2024/03/01", "2024/03/31", "2024/03/01", "", 0), kTrue);
  EXPECT_EQ(IsPeriodInRange(nullptr, "2024/03/01", "2024/03/31", "2024/03/31", "", 0), kTrue);
  EXPECT_EQ(IsPeriodInRange(nullptr, "2024/03/01", "2024/03/31", "2024/04/01", "", 0), kFalse);
  // Two weeks back from 2024/03/20 is 2024/03/06, one day before this minimum; the next check
  // moves the minimum onto that day and passes.
  EXPECT_EQ(IsPeriodInRange(nullptr, "2024/03/07", "2024/03/20", "", "ww", -2), kFalse);
  EXPECT_EQ(IsPeriodInRange(nullptr, "2024/03/06", "2024/03/20", "", "ww", -2), kTrue);
  EXPECT_THROW(IsPeriodInRange(nullptr, "2024/03/06", "2024/03/20", "", "fortnight", -2), std::invalid_argument);
}

// The end is the day before the same day in the target month: 2024/01/29 plus one month reaches
// 02/29 and ends on 02/28. Where that month lacks the day, its last day is itself the end, so
// 2024/01/30 ends on 02/29 with no day taken off. Zero months ends the day before the start.
TEST(DatePickerRangeTest, PeriodEndByWholeMonths) {
  struct Case {
    QDate start;
    std::int16_t months;
    QDate end;
  } cases[] = {
      {{2024, 1, 15}, 1, {2024, 2, 14}}, {{2024, 1, 29}, 1, {2024, 2, 28}}, {{2024, 1, 30}, 1, {2024, 2, 29}},
      {{2024, 1, 31}, 1, {2024, 2, 29}}, {{2023, 1, 29}, 1, {2023, 2, 28}}, {{2023, 1, 31}, 1, {2023, 2, 28}},
      {{2024, 3, 31}, 1, {2024, 4, 30}}, {{2024, 1, 1}, 6, {2024, 6, 30}},  {{2024, 1, 15}, 0, {2024, 1, 14}},
      {{2023, 12, 31}, 2, {2024, 2, 29}}, {{2024, 2, 29}, 12, {2025, 2, 28}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetPeriodEndDate(c.start, c.months), c.end) << c.start.toString().toStdString() << " +" << c.months;
}
