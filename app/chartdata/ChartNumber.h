#pragma once
// Number texts of the chart files: "." as decimal separator whatever the
// locale, display patterns rounded half away from zero on the value's decimal
// text, whole-number conversion with halves to even: the program-wide number
// texts of core/.
#include "core/NumberText.h"

namespace chartnum {
using ::FormatDecimals;
using ::ParseNumberText;
using ::ToWholeNumber;
}  // namespace chartnum
