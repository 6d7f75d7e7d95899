#pragma once
// Number texts of the chart files: "." as decimal separator whatever the
// locale, display patterns rounded half away from zero on the value's decimal
// text, whole-number conversion with halves to even.
//
// Kept in its own namespace so that it folds into the program-wide number
// texts of core/ without clashing while both exist.
#include <cstdint>
#include <string>

namespace chartnum {

// Fixed count of decimals ("#0" 0, "#0.0" 1, "#0.00" 2): the value's
// 15-significant-digit decimal form rounded half away from zero, at least one
// digit before the point. Throws std::range_error for NaN or infinity.
std::string FormatDecimals(double value, int decimals);
// A text as a number; blanks around it ignored. Throws std::invalid_argument
// when it is no number (the empty text included).
double ParseNumberText(const std::string& text);
// Nearest whole number, halves to even. Throws std::range_error beyond 32 bits.
std::int32_t ToWholeNumber(double value);

}  // namespace chartnum
