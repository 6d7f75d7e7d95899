#pragma once
// Checks of typed or imported text: number tests and character classes.
// Characters are UTF-16 code units; lengths count them. The text box side
// (range checks and number filters of QLineEdits) is forms/TextBoxInput.h.
#include <cstdint>
#include <optional>
#include <string>

#include <QChar>
#include <QString>

#include "core/VbTypes.h"

// The text read as a number the lenient way: leading blanks skipped, a point
// as decimal separator, reading stops at the first character that cannot
// continue the number; no number at the start reads as 0.
double LenientNumber(const std::string& text);

// Range checks of a box's text: 0 passes, 1 longer than maxLength, 2
// shorter than minLength, 3 number above maxValue, 4 below minValue. Values
// are tested only in mode 1 with a maximum value given (an absent minimum
// counts as 0). forms/TextBoxInput.h runs them on a box.
std::int32_t CheckText(const std::string& text, std::int32_t mode, std::int32_t maxLength, std::int32_t minLength,
                       std::optional<std::int32_t> maxValue = std::nullopt,
                       std::optional<std::int32_t> minValue = std::nullopt);
std::int32_t CheckTextLength(const std::string& text, std::int32_t maxLength, std::int32_t minLength);
std::int32_t CheckTextValue(const std::string& text, std::int32_t maxValue, std::int32_t minValue);

// Number tests. The text box test rejects a leading zero before a digit;
// the string test accepts it (times of day such as 0830).
Flag IsNumberString(const std::string& text, Flag minusAllowed);
// The text box test on a box's text, for the forms' widget-free steps.
Flag IsNumberBoxText(const std::string& text, Flag minusAllowed);
bool IsNumberText(const QString& t, bool minusAllowed, bool rejectLeadingZero);
// Characters outside digits, "-", "." and the control characters.
bool OutsideNumberSet(QChar c);
// The character at 1-based position i, or an empty character (0) beyond the
// end, which passes every rule.
QChar CharAt(const QString& t, int i);

// Character classes: 4 letters, 8 digits, 16 half-width katakana, 32 ASCII
// punctuation. The bits found in the first `count` characters, or 0 when a
// bit outside `mask` was found.
std::int16_t GetCharType(const std::string& text, std::int16_t count, std::int16_t mask);
// 1 when a character is not an ASCII letter, digit or punctuation mark.
std::int16_t HasInvalidIDChar(const std::string& text);
