#pragma once
// Civil (proleptic Gregorian) dates as day numbers since 1970-01-01: the one
// home of the program's calendar arithmetic (std::chrono underneath), used
// by the program's CalendarDate (app/core) and the device image generator
// alike.
#include <chrono>
#include <cstdint>

namespace calendar {

// Days since 1970-01-01 of a date; the month and day must be valid for the
// year (see IsValidDate).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  using namespace std::chrono;
  const year_month_day ymd{year{static_cast<int>(y)}, month{m}, day{d}};
  return sys_days{ymd}.time_since_epoch().count();
}

constexpr bool IsValidDate(int y, int m, int d) {
  using namespace std::chrono;
  return m >= 1 && m <= 12 && d >= 1 && d <= 31 &&
         year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

constexpr void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  using namespace std::chrono;
  const year_month_day ymd{sys_days{days{z}}};
  y = static_cast<int>(ymd.year());
  m = static_cast<int>(static_cast<unsigned>(ymd.month()));
  d = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// Weekday of a day number: 0 Sunday .. 6 Saturday.
constexpr int WeekdayFromDays(std::int64_t z) {
  using namespace std::chrono;
  return static_cast<int>(weekday{sys_days{days{z}}}.c_encoding());
}

}  // namespace calendar
