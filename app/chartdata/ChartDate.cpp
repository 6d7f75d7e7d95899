/*
 * Stores a date as one day number, so that differences, comparisons and period steps become plain
 * integer arithmetic. Text is parsed and checked by Parse and FromYmd, converted by DaysFromCivil,
 * and split again by CivilFromDays whenever a year, month or day is asked for. The weekday and
 * 28-day functions work on the day number alone. The period functions build on FindFourWeekPeriod,
 * which derives a period from its distance to the anchor.
 */
#include "chartdata/ChartDate.h"

#include <stdexcept>

namespace {

// Days from civil and back (Gregorian, era-based).
std::int32_t DaysFromCivil(int y, int m, int d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the very end.
  y -= m <= 2 ? 1 : 0;
  // Division truncates towards zero, so negative years are shifted first to round down: year -1
  // gives era -1 and keeps yoe within 0 to 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  // Yields the days before the month, counted from March: March 0, April 155 / 5 = 31, May 308 / 5
  // = 61.
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days; 719468 moves day 0 from 0000-03-01 to 1970-01-01.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int32_t z, int& y, int& m, int& d) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on the era's final day:
  // 146096 gives 145999 / 365 = 399, where 146000 would spill into year 400.
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // Values 0 to 9 are March to December, 10 and 11 are January and February, whose year is raised
  // by one again below.
  m = mp + (mp < 10 ? 3 : -9);
  y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Stops at the first non-digit or after maxDigits and leaves pos there for the next part; signs
// and blanks are not accepted.
bool ReadNumber(const std::string& text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& value) {
  std::size_t n = 0;
  value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && n < maxDigits) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++n;
  }
  return n >= minDigits;
}

std::string TwoDigits(int v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); }

}  // namespace

ChartDate ChartDate::FromYmd(int y, int m, int d) {
  // The month range is tested before DaysInMonth, which uses the month as an array index.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) {
    throw std::invalid_argument("not a date");
  }
  return ChartDate{DaysFromCivil(y, m, d)};
}

ChartDate ChartDate::Parse(const std::string& text) {
  int y = 0;
  int m = 0;
  int d = 0;
  std::size_t pos = 0;
  bool ok = false;
  // Length alone does not decide: "2024/1/5" also has eight characters.
  if (text.size() == 8 && text.find('/') == std::string::npos) {
    ok = ReadNumber(text, pos, 4, 4, y) && ReadNumber(text, pos, 2, 2, m) && ReadNumber(text, pos, 2, 2, d);
  } else {
    ok = ReadNumber(text, pos, 4, 4, y) && pos < text.size() && text[pos++] == '/' &&
         ReadNumber(text, pos, 1, 2, m) && pos < text.size() && text[pos++] == '/' && ReadNumber(text, pos, 1, 2, d);
  }
  // Text left over after the day, such as a time, is rejected too.
  if (!ok || pos != text.size()) throw std::invalid_argument("not a date: \"" + text + "\"");
  return FromYmd(y, m, d);
}

int ChartDate::Year() const {
  int y, m, d;
  CivilFromDays(days, y, m, d);
  return y;
}

int ChartDate::Month() const {
  int y, m, d;
  CivilFromDays(days, y, m, d);
  return m;
}

int ChartDate::Day() const {
  int y, m, d;
  CivilFromDays(days, y, m, d);
  return d;
}

std::string ChartDate::ToYmd() const {
  int y, m, d;
  CivilFromDays(days, y, m, d);
  return std::to_string(y) + TwoDigits(m) + TwoDigits(d);
}

std::string ChartDate::ToSlashYmd() const {
  int y, m, d;
  CivilFromDays(days, y, m, d);
  return std::to_string(y) + "/" + TwoDigits(m) + "/" + TwoDigits(d);
}

// Adding 7 keeps the remainder positive before 1970: day -1 gives (-1 + 7 + 4) % 7 = 3, so 4, a
// Wednesday.
std::int16_t ChartDate::SundayWeekday() const {
  // 1970-01-01 was a Thursday (5 counted from Sunday 1).
  const std::int32_t r = ((days % 7) + 7 + 4) % 7;  // 0 Sunday
  return static_cast<std::int16_t>(r + 1);
}

std::string GetWeekdayNo(const std::string& date) {
  return std::to_string(ToMondayWeekday(ChartDate::Parse(date).SundayWeekday()));
}

std::int16_t ToMondayWeekday(std::int16_t sundayFirst) {
  // Monday 2 becomes 1, while Sunday 1 becomes 0 and wraps to 7 below.
  const std::int16_t w = static_cast<std::int16_t>(sundayFirst - 1);
  return w < 1 ? static_cast<std::int16_t>(7) : w;
}

void GetSpanWeekdays(ChartDate date, std::int16_t& first, std::int16_t& last) {
  last = date.SundayWeekday();
  first = (date - 6).SundayWeekday();
}

// A period ends on the anchor, so days up to 27 before it give 0 and 28 before gives -1. Later
// days round up: 1 to 28 after give 1, and 29 after gives 2.
std::int32_t FindFourWeekPeriod(ChartDate anchor, ChartDate day, ChartDate& start, ChartDate& end) {
  // Jump straight to the day's period instead of walking period by period.
  const std::int32_t count = day <= anchor ? -((anchor - day) / 28) : (day - anchor + 27) / 28;
  end = anchor + count * 28;
  start = end - 27;
  return count;
}

void GetFourWeekPeriod(ChartDate anchor, ChartDate day, std::int32_t n, ChartDate& start, ChartDate& end) {
  FindFourWeekPeriod(anchor, day, start, end);
  end = end + 28 * n;
  start = end - 27;
}

std::int32_t MakeFourWeekPeriods(ChartDate anchor, ChartDate first, ChartDate last,
                                 std::vector<std::pair<std::string, std::string>>& periods) {
  ChartDate start;
  ChartDate end;
  FindFourWeekPeriod(anchor, first, start, end);
  periods.clear();
  for (;;) {
    periods.emplace_back(start.ToYmd(), end.ToYmd());
    // Tested after the entry is added, so the list has at least one period even if last lies
    // before first.
    if (end >= last) return static_cast<std::int32_t>(periods.size()) - 1;
    end = end + 28;
    start = end - 27;
  }
}
