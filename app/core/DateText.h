#pragma once
// Date texts "yyyy/mm/dd" (literal "/", zero-padded) on QDate: shifting by an
// interval code, the last day of a period of whole months, and the text of a
// date and back. The date pickers that use them are forms/DateRangeCommon.h.
#include <cstdint>
#include <string>

#include <QDate>

// Shifts a date text by `count` units of an interval code: "d" (also "y",
// "w") days, "ww" weeks, "m" months (the last day of the target month when
// the day is missing there), "q" quarters, "yyyy" years. Throws
// std::invalid_argument for a text that is not a date or an unknown code.
std::string ShiftDateText(const std::string& date, const std::string& interval, double count);

// The day before start + months, or the last day of the month reached when
// the start's day of the month does not exist there.
QDate GetPeriodEndDate(const QDate& start, std::int16_t months);

// "yyyy/mm/dd" of a date and back (an invalid QDate for a text that is not
// such a date).
std::string DateToText(const QDate& date);
QDate DateFromText(const std::string& text);
