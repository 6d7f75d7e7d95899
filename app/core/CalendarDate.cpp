/*
 * Turns date texts and year, month, day values into day counts and back, and derives weekdays and
 * 28-day periods from those counts. Parsed texts go through FromYmd, so both ways in share one
 * validity check. Periods are placed by their distance from an anchor day that ends one of them:
 * FindFourWeekPeriod locates a period, and the other two period functions step on from it by 28
 * days.
 */
#include "core/CalendarDate.h"

#include <stdexcept>

namespace {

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

// Holds for 0 to 99 only, which months and days satisfy.
std::string TwoDigits(int v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); }

}  // namespace

CalendarDate CalendarDate::FromYmd(int y, int m, int d) {
  if (y < 1 || y > 9999 || !calendar::IsValidDate(y, m, d)) {
    throw std::invalid_argument("not a date");
  }
  return CalendarDate{static_cast<std::int32_t>(
      calendar::DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)))};
}

CalendarDate CalendarDate::Parse(const std::string& text) {
  int y = 0;
  int m = 0;
  int d = 0;
  std::size_t pos = 0;
  bool ok = false;
  // "2018/1/1" also has eight characters, so the length alone can't tell the two forms apart.
  if (text.size() == 8 && text.find('/') == std::string::npos) {
    ok = ReadNumber(text, pos, 4, 4, y) && ReadNumber(text, pos, 2, 2, m) && ReadNumber(text, pos, 2, 2, d);
  } else {
    ok = ReadNumber(text, pos, 4, 4, y) && pos < text.size() && text[pos++] == '/' &&
         ReadNumber(text, pos, 1, 2, m) && pos < text.size() && text[pos++] == '/' && ReadNumber(text, pos, 1, 2, d);
  }
  // Leftover characters fail too, as in "2018/01/011", where the day stops after two digits.
  if (!ok || pos != text.size()) throw std::invalid_argument("not a date: \"" + text + "\"");
  return FromYmd(y, m, d);
}

int CalendarDate::Year() const {
  int y, m, d;
  calendar::CivilFromDays(days, y, m, d);
  return y;
}

int CalendarDate::Month() const {
  int y, m, d;
  calendar::CivilFromDays(days, y, m, d);
  return m;
}

int CalendarDate::Day() const {
  int y, m, d;
  calendar::CivilFromDays(days, y, m, d);
  return d;
}

std::string CalendarDate::ToYmd() const {
  int y, m, d;
  calendar::CivilFromDays(days, y, m, d);
  return std::to_string(y) + TwoDigits(m) + TwoDigits(d);
}

std::string CalendarDate::ToSlashYmd() const {
  int y, m, d;
  calendar::CivilFromDays(days, y, m, d);
  return std::to_string(y) + "/" + TwoDigits(m) + "/" + TwoDigits(d);
}

std::int16_t CalendarDate::SundayWeekday() const {
  return static_cast<std::int16_t>(calendar::WeekdayFromDays(days) + 1);
}

std::string GetWeekdayNo(const std::string& date) {
  return std::to_string(ToMondayWeekday(CalendarDate::Parse(date).SundayWeekday()));
}

std::int16_t ToMondayWeekday(std::int16_t sundayFirst) {
  const std::int16_t w = static_cast<std::int16_t>(sundayFirst - 1);
  // Sunday, 1, becomes 0 and wraps to 7; Monday, 2, becomes 1.
  return w < 1 ? static_cast<std::int16_t>(7) : w;
}

void GetSpanWeekdays(CalendarDate date, std::int16_t& first, std::int16_t& last) {
  last = date.SundayWeekday();
  first = (date - 6).SundayWeekday();
}

// A period's end belongs to it, so days after the anchor round up and earlier ones round towards
// it. The day after the anchor gives (1 + 27) / 28 = 1, 27 days before gives 0, and 28 days before
// gives -1.
std::int32_t FindFourWeekPeriod(CalendarDate anchor, CalendarDate day, CalendarDate& start, CalendarDate& end) {
  // Jump straight to the day's period instead of walking period by period.
  const std::int32_t count = day <= anchor ? -((anchor - day) / 28) : (day - anchor + 27) / 28;
  end = anchor + count * 28;
  start = end - 27;
  return count;
}

void GetFourWeekPeriod(CalendarDate anchor, CalendarDate day, std::int32_t n, CalendarDate& start, CalendarDate& end) {
  FindFourWeekPeriod(anchor, day, start, end);
  end = end + 28 * n;
  start = end - 27;
}

std::int32_t MakeFourWeekPeriods(CalendarDate anchor, CalendarDate first, CalendarDate last,
                                 std::vector<std::pair<std::string, std::string>>& periods) {
  CalendarDate start;
  CalendarDate end;
  FindFourWeekPeriod(anchor, first, start, end);
  periods.clear();
  for (;;) {
    // Added before the test, so the list has at least one entry, even when `last` lies before
    // `first`. With `first` on the anchor and `last` 30 days later, the ends are 0, 28 and 56 days
    // from the anchor and the result is 2.
    periods.emplace_back(start.ToYmd(), end.ToYmd());
    if (end >= last) return static_cast<std::int32_t>(periods.size()) - 1;
    end = end + 28;
    start = end - 27;
  }
}
