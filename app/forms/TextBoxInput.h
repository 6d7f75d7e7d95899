#pragma once
// Text boxes: range checks and the number filters for the change
// notification of number boxes. The text tests behind them are
// core/CheckCommon.h.
#include <cstdint>
#include <optional>

#include "core/VbTypes.h"

class QLineEdit;

// The range checks of core/CheckCommon.h on the box's text.
std::int32_t CheckText(const QLineEdit* box, std::int32_t mode, std::int32_t maxLength, std::int32_t minLength,
                       std::optional<std::int32_t> maxValue = std::nullopt,
                       std::optional<std::int32_t> minValue = std::nullopt);
std::int32_t CheckTextLength(const QLineEdit* box, std::int32_t maxLength, std::int32_t minLength);
std::int32_t CheckTextValue(const QLineEdit* box, std::int32_t maxValue, std::int32_t minValue);

// Remove one character that does not belong in a whole (decimal) number;
// true when a character was removed. Setting the text raises textChanged,
// so a filter connected to it runs again nested and the box ends with the
// text that repeating the filter would give.
Flag FilterIntegerInput(QLineEdit* box, Flag minusAllowed);
Flag FilterDecimalInput(QLineEdit* box, Flag minusAllowed);
// Connects the filter to the box's textChanged, as the number boxes do.
void AttachIntegerFilter(QLineEdit* box, Flag minusAllowed);
void AttachDecimalFilter(QLineEdit* box, Flag minusAllowed);

// The box's text as a number (core/CheckCommon.h IsNumberText), rejecting a
// leading zero before a digit.
Flag IsNumberTextBox(const QLineEdit* box, Flag minusAllowed);
