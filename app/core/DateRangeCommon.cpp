/*
 * Moves date pickers to a date held between two text bounds and answers whether a date or period
 * fits such bounds. The setters choose a text by plain string comparison, pass it through
 * SetPickerDate, and return what the picker then holds. Where no date is given but an interval is,
 * the start is found by shifting the upper bound with ShiftDateText. Bounds must be in the
 * zero-padded form, since otherwise the text order would no longer be the calendar order.
 */
#include "core/DateRangeCommon.h"

#include <QDateEdit>
#include <cmath>
#include <stdexcept>

namespace {

void SetPickerDate(QDateEdit* picker, const std::string& text) {
  // Parsing comes before the widget is touched, so a bad text throws and leaves the picker's date
  // as it was.
  const QDate d = DateFromText(text);
  if (!d.isValid()) throw std::invalid_argument("not a date: \"" + text + "\"");
  picker->setDate(d);
}

}  // namespace

// An invalid QDate turns into an empty text, which the functions here read as no date.
std::string DateToText(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")).toStdString(); }

QDate DateFromText(const std::string& text) {
  return QDate::fromString(QString::fromStdString(text), QStringLiteral("yyyy/MM/dd"));
}

std::string ShiftDateText(const std::string& date, const std::string& interval, double count) {
  const QDate d = DateFromText(date);
  if (!d.isValid()) throw std::invalid_argument("not a date: \"" + date + "\"");
  // llround takes halves away from zero, so 1.5 becomes 2 and -1.5 becomes -2.
  const auto n = static_cast<int>(std::llround(count));
  QDate shifted;
  // "y" shifts by days like "d"; the code for years is "yyyy".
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

std::string SetFromDatePicker(QDateEdit* picker, const std::string& minimum, const std::string& maximum,
                              const std::string& date, const std::string& interval, double count) {
  if (!date.empty()) {
    if (date < minimum)
      SetPickerDate(picker, minimum);
    else if (date > maximum)
      SetPickerDate(picker, maximum);
    else
      SetPickerDate(picker, date);
  } else if (interval.empty()) {
    SetPickerDate(picker, minimum);
  } else {
    // The count is normally negative here, as it runs back from the maximum: 2024/03/31 with "m"
    // and -1 gives 2024/02/29, which a minimum of 2024/03/01 then replaces.
    const std::string candidate = ShiftDateText(maximum, interval, count);
    SetPickerDate(picker, candidate < minimum ? minimum : candidate);
  }
  return DateToText(picker->date());
}

std::string SetToDatePicker(QDateEdit* picker, const std::string& maximum, const std::string& date,
                            const std::string& minimum) {
  if (!date.empty()) {
    if (date > maximum)
      SetPickerDate(picker, maximum);
    else if (date < minimum)
      SetPickerDate(picker, minimum);
    else
      SetPickerDate(picker, date);
  } else {
    SetPickerDate(picker, maximum);
  }
  return DateToText(picker->date());
}

Flag IsPeriodInRange(const QDateEdit*, const std::string& lower, const std::string& upper, const std::string& date,
                     const std::string& interval, double count) {
  // A given date decides alone, and the interval is not looked at. Without one, the period's
  // start, counted from the upper bound, must not fall before the lower bound; with neither there
  // is nothing to refuse.
  if (!date.empty()) return ToFlag(!(date < lower) && !(date > upper));
  if (!interval.empty()) return ToFlag(!(ShiftDateText(upper, interval, count) < lower));
  return kTrue;
}

Flag IsDateInRange(const QDateEdit*, const std::string& upper, const std::string& date, const std::string& lower) {
  if (date.empty()) return kTrue;
  return ToFlag(!(date > upper) && !(date < lower));
}

QDate GetPeriodEndDate(const QDate& start, std::int16_t months) {
  const QDate end = start.addMonths(months);
  // addMonths has already cut the day back when the month is too short, so taking off another day
  // would end the period early. One month from 2024/01/15 ends on 02/14, and from 2024/01/31 on
  // 02/29.
  if (start.day() <= end.daysInMonth()) return end.addDays(-1);
  return end;
}
