#pragma once
// Checks between typed or imported text and the rest of the program: range
// checks of text boxes, number filters for the change notification of
// number boxes, number tests and character classes. Characters are UTF-16
// code units; lengths count them.
#include <cstdint>
#include <optional>
#include <string>

#include "core/VbTypes.h"

class QLineEdit;

// 0 passes, 1 longer than maxLength, 2 shorter than minLength, 3 number above
// maxValue, 4 below minValue. Values are tested only in mode 1 with a
// maximum value given (an absent minimum counts as 0).
std::int32_t CheckText(const QLineEdit* box, std::int32_t mode, std::int32_t maxLength, std::int32_t minLength,
                       std::optional<std::int32_t> maxValue = std::nullopt,
                       std::optional<std::int32_t> minValue = std::nullopt);
std::int32_t CheckTextLength(const QLineEdit* box, std::int32_t maxLength, std::int32_t minLength);
std::int32_t CheckTextValue(const QLineEdit* box, std::int32_t maxValue, std::int32_t minValue);

// The box's text read as a number the lenient way: leading blanks skipped,
// a point as decimal separator, reading stops at the first character that
// cannot continue the number; no number at the start reads as 0.
double LenientNumber(const std::string& text);

// Remove one character that does not belong in a whole (decimal) number;
// true when a character was removed. Setting the text raises textChanged,
// so a filter connected to it runs again nested and the box ends with the
// text that repeating the filter would give.
Flag FilterIntegerInput(QLineEdit* box, Flag minusAllowed);
Flag FilterDecimalInput(QLineEdit* box, Flag minusAllowed);
// Connects the filter to the box's textChanged, as the number boxes do.
void AttachIntegerFilter(QLineEdit* box, Flag minusAllowed);
void AttachDecimalFilter(QLineEdit* box, Flag minusAllowed);

// Number tests. The box test rejects a leading zero before a digit; the
// string test accepts it (times of day such as 0830).
Flag IsNumberTextBox(const QLineEdit* box, Flag minusAllowed);
// The box test on a box's text, for the forms' widget-free steps.
Flag IsNumberBoxText(const std::string& text, Flag minusAllowed);
Flag IsNumberString(const std::string& text, Flag minusAllowed);

// Character classes: 4 letters, 8 digits, 16 half-width katakana, 32 ASCII
// punctuation. The bits found in the first `count` characters, or 0 when a
// bit outside `mask` was found.
std::int16_t GetCharType(const std::string& text, std::int16_t count, std::int16_t mask);
// 1 when a character is not an ASCII letter, digit or punctuation mark.
std::int16_t HasInvalidIDChar(const std::string& text);
