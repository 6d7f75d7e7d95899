#pragma once
// Calendar dates as day numbers, and the weekday and 7-day / 28-day period
// arithmetic shared by the database layer, the chart data and the device
// decoders, on the calendar arithmetic of calendar/CivilDate.h
// (calendar::DaysFromCivil, CivilFromDays, IsValidDate, WeekdayFromDays).
//
// Texts that are not dates raise std::invalid_argument: the caller's own
// error handling deals with them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calendar/CivilDate.h"

// A calendar day as a count of days since 1970-01-01 (proleptic Gregorian).
struct CalendarDate {
  std::int32_t days = 0;

  static CalendarDate FromYmd(int y, int m, int d);
  // "yyyy/mm/dd" (month and day may have one digit) or "yyyymmdd".
  static CalendarDate Parse(const std::string& text);
  int Year() const;
  int Month() const;
  int Day() const;
  std::string ToYmd() const;         // "yyyymmdd"
  std::string ToSlashYmd() const;    // "yyyy/mm/dd"
  // Sunday 1 .. Saturday 7, as the stored day records count weekdays.
  std::int16_t SundayWeekday() const;

  CalendarDate operator+(std::int32_t n) const { return CalendarDate{days + n}; }
  CalendarDate operator-(std::int32_t n) const { return CalendarDate{days - n}; }
  std::int32_t operator-(CalendarDate o) const { return days - o.days; }
  auto operator<=>(const CalendarDate&) const = default;
};

// Monday-first weekday ("1" Monday .. "7" Sunday) of a "yyyy/mm/dd" date.
std::string GetWeekdayNo(const std::string& date);
// Sunday-first weekday to Monday-first.
std::int16_t ToMondayWeekday(std::int16_t sundayFirst);
// Sunday-first weekdays of the date six days before `date` (first) and of
// `date` itself (last): a 7-day week ending on `date`.
void GetSpanWeekdays(CalendarDate date, std::int16_t& first, std::int16_t& last);

// 28-day periods placed so that one of them ends on the anchor.
// Returns the number of periods from the anchor's to the day's (negative
// backwards) and the day's period.
std::int32_t FindFourWeekPeriod(CalendarDate anchor, CalendarDate day, CalendarDate& start, CalendarDate& end);
// The period n periods after the day's.
void GetFourWeekPeriod(CalendarDate anchor, CalendarDate day, std::int32_t n, CalendarDate& start, CalendarDate& end);
// Lists the periods ("yyyymmdd" start and end) from the one holding `first`
// to the first one that reaches `last`; returns the index of the last entry.
std::int32_t MakeFourWeekPeriods(CalendarDate anchor, CalendarDate first, CalendarDate last,
                                 std::vector<std::pair<std::string, std::string>>& periods);
