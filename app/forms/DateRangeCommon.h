#pragma once
// Dates of the from- and to-pickers kept within the days a user has data,
// and range tests (date texts and their arithmetic: core/DateText.h). Date texts are
// "yyyy/mm/dd" (literal "/", zero-padded) or empty for no date; they compare
// as texts, which for this form is the calendar order. Bounds are inclusive.
#include <cstdint>
#include <string>

#include "core/DateText.h"
#include "core/VbTypes.h"

class QDateEdit;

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

