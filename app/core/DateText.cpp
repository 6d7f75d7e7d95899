/*
 * Does calendar arithmetic on date texts by parsing to QDate, shifting there and formatting back.
 * A text that fails to parse makes ShiftDateText throw, while DateFromText itself only returns an
 * invalid date.
 */
#include "core/DateText.h"

#include <cmath>
#include <stdexcept>

std::string DateToText(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")).toStdString(); }

QDate DateFromText(const std::string& text) {
  return QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyy/MM/dd"));
}

std::string ShiftDateText(const std::string& date, const std::string& interval, double count) {
  const QDate d = DateFromText(date);
  if (!d.isValid()) throw std::invalid_argument("not a date: \"" + date + "\"");
  // Fractional counts are rounded before any unit is applied, so 0.5 of "q" is one full quarter.
  const auto n = static_cast<int>(std::llround(count));
  QDate shifted;
  if (interval == "d" || interval == "y" || interval == "w")
    shifted = d.addDays(n);
  else if (interval == "ww")
    shifted = d.addDays(7LL * n);
  else if (interval == "m")
    shifted = d.addMonths(n);  // Qt keeps the day or takes the month's last day
  else if (interval == "q")
    shifted = d.addMonths(3 * n);
  else if (interval == "yyyy")
    shifted = d.addYears(n);
  else
    throw std::invalid_argument("unknown interval: \"" + interval + "\"");
  return DateToText(shifted);
}

QDate GetPeriodEndDate(const QDate& start, std::int16_t months) {
  const QDate end = start.addMonths(months);
  // A day number larger than the reached month's length shows that addMonths clipped the date,
  // which is then already the period's last day.
  if (start.day() <= end.daysInMonth()) return end.addDays(-1);
  return end;
}
