#pragma once
// Calendar dates as day numbers, and the weekday and 7-day / 28-day period
// arithmetic that the chart data shares with the database layer.
//
// Texts that are not dates raise std::invalid_argument: the caller's own
// error handling deals with them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A calendar day as a count of days since 1970-01-01 (proleptic Gregorian).
struct ChartDate {
  std::int32_t days = 0;

  static ChartDate FromYmd(int y, int m, int d);
  // "yyyy/mm/dd" (month and day may have one digit) or "yyyymmdd".
  static ChartDate Parse(const std::string& text);
  int Year() const;
  int Month() const;
  int Day() const;
  std::string ToYmd() const;         // "yyyymmdd"
  std::string ToSlashYmd() const;    // "yyyy/mm/dd"
  // Sunday 1 .. Saturday 7, as the platform counts weekdays.
  std::int16_t SundayWeekday() const;

  ChartDate operator+(std::int32_t n) const { return ChartDate{days + n}; }
  ChartDate operator-(std::int32_t n) const { return ChartDate{days - n}; }
  std::int32_t operator-(ChartDate o) const { return days - o.days; }
  auto operator<=>(const ChartDate&) const = default;
};

// Monday-first weekday ("1" Monday .. "7" Sunday) of a "yyyy/mm/dd" date.
std::string GetWeekdayNo(const std::string& date);
// Sunday-first weekday to Monday-first.
std::int16_t ToMondayWeekday(std::int16_t sundayFirst);
// Sunday-first weekdays of the date six days before `date` (first) and of
// `date` itself (last): a 7-day week ending on `date`.
void GetSpanWeekdays(ChartDate date, std::int16_t& first, std::int16_t& last);

// 28-day periods placed so that one of them ends on the anchor.
// Returns the number of periods from the anchor's to the day's (negative
// backwards) and the day's period.
std::int32_t FindFourWeekPeriod(ChartDate anchor, ChartDate day, ChartDate& start, ChartDate& end);
// The period n periods after the day's.
void GetFourWeekPeriod(ChartDate anchor, ChartDate day, std::int32_t n, ChartDate& start, ChartDate& end);
// Lists the periods ("yyyymmdd" start and end) from the one holding `first`
// to the first one that reaches `last`; returns the index of the last entry.
std::int32_t MakeFourWeekPeriods(ChartDate anchor, ChartDate first, ChartDate last,
                                 std::vector<std::pair<std::string, std::string>>& periods);
