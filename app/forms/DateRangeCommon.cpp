/*
 * Keeps the dates of a from-picker and a to-picker inside a user's data range and answers whether
 * a date or period fits that range. Choices and comparisons are made on the date texts; a text
 * becomes a QDate only when it is put into the picker. The setters return what the picker then
 * holds, while the range tests leave the picker alone.
 */
#include "forms/DateRangeCommon.h"

#include <QDateEdit>
#include <cmath>
#include <stdexcept>

namespace {

void SetPickerDate(QDateEdit* picker, const std::string& text) {
  const QDate d = DateFromText(text);
  // QDateEdit ignores an invalid date and keeps its old one, so a bad text is raised here instead
  // of passing unnoticed.
  if (!d.isValid()) throw std::invalid_argument("not a date: \"" + text + "\"");
  picker->setDate(d);
}

}  // namespace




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
    // The shifted date is compared with the minimum only: if the shift lands on 2024/02/20 and the
    // data starts on 2024/03/01, the picker gets 2024/03/01.
    const std::string candidate = ShiftDateText(maximum, interval, count);
    SetPickerDate(picker, candidate < minimum ? minimum : candidate);
  }
  // Read back from the picker, since its own date limits may have moved the value.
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
  // A given date decides alone and the interval is then ignored. Without one, the start of the
  // period counted from the upper bound must not lie before the lower bound; with neither, there
  // is nothing to exceed.
  if (!date.empty()) return ToFlag(!(date < lower) && !(date > upper));
  if (!interval.empty()) return ToFlag(!(ShiftDateText(upper, interval, count) < lower));
  return kTrue;
}

Flag IsDateInRange(const QDateEdit*, const std::string& upper, const std::string& date, const std::string& lower) {
  if (date.empty()) return kTrue;
  return ToFlag(!(date > upper) && !(date < lower));
}

