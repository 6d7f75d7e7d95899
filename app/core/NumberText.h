#pragma once
// Numbers as texts, independent of the user's locale: everything the program
// stores in the database or writes to files uses "." as decimal separator.
#include <cstdint>
#include <string>

// Rounds to the nearest whole number, a half going to the even neighbour
// (2.5 -> 2, 3.5 -> 4). Throws std::range_error outside the 32-bit range.
std::int32_t ToWholeNumber(double value);

// Reads a text as a number: blanks around it are ignored, "." is the decimal
// separator. Throws std::invalid_argument when the text is not a number (the
// empty text included).
double ParseNumberText(const std::string& text);

// Reads a text as a whole number (ParseNumberText, then ToWholeNumber).
std::int32_t ParseWholeNumber(const std::string& text);

// Shortest decimal text with at most 15 significant digits, no trailing zeros
// ("3.1", "1", "11").
std::string NumberToText(double value);

// Display pattern with a fixed count of decimals ("##0.0" is 1, "##0" is 0):
// the value's 15-significant-digit decimal form rounded to that many decimals,
// a half going away from zero; at least one digit before the point.
std::string FormatDecimals(double value, int decimals);

// The value passed through FormatDecimals and read back.
double DisplayRound(double value, int decimals);
