#pragma once
// Dates of the from- and to-pickers kept within the days a user has data,
// range tests, and the last day of a period of whole months. Date texts are
// "yyyy/mm/dd" (literal "/", zero-padded) or empty for no date; they compare
// as texts, which for this form is the calendar order. Bounds are inclusive.
#include <cstdint>
#include <string>

#include <QDate>

#include "core/VbTypes.h"

class QDateEdit;

// Shifts a date text by `count` units of an interval code: "d" (also "y",
// "w") days, "ww" weeks, "m" months (the last day of the target month when
// the day is missing there), "q" quarters, "yyyy" years. Throws
// std::invalid_argument for a text that is not a date or an unknown code.
std::string ShiftDateText(const std::string& date, const std::string& interval, double count);

// Puts the date into the from-picker, clamped into [minimum, maximum]; with
// no date, the maximum shifted by the interval (not before the minimum), or
// the minimum when no interval is given. Returns the picker's date.
std::string SetFromDatePicker(QDateEdit* picker, const std::string& minimum, const std::string& maximum,
                              const std::string& date, const std::string& interval, double count);
// Puts the date into the to-picker, clamped into [minimum, maximum]; with no
// date, the maximum. Returns the picker's date.
std::string SetToDatePicker(QDateEdit* picker, const std::string& maximum, const std::string& date,
                            const std::string& minimum);

// The picker argument is not read; it keeps the callers' argument order.
Flag IsPeriodInRange(const QDateEdit* picker, const std::string& lower, const std::string& upper,
                     const std::string& date, const std::string& interval, double count);
Flag IsDateInRange(const QDateEdit* picker, const std::string& upper, const std::string& date,
                   const std::string& lower);

// The day before start + months, or the last day of the month reached when
// the start's day of the month does not exist there.
QDate GetPeriodEndDate(const QDate& start, std::int16_t months);

// "yyyy/mm/dd" of a date and back (an invalid QDate for a text that is not
// such a date).
std::string DateToText(const QDate& date);
QDate DateFromText(const std::string& text);
