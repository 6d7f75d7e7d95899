#pragma once
// Number formats that come from settings files ("%.1f", "%d kg" ...) reach
// the formatting routine only after a check: exactly one floating
// conversion (flags, width and precision allowed) and any "%%" literals.
// Anything else is logged and replaced by the caller's safe default.
#include <string>

// True when `format` holds exactly one conversion of a double (f F e E g G)
// and no other conversion.
bool IsSingleFloatFormat(const std::string& format);

// `format` when it passes the check (or is empty: no number), else `fallback` (which must pass), with
// a line naming the setting and the refused text in the chart log.
std::string CheckedFloatFormat(const std::string& format, const std::string& fallback, const std::string& what);

// The value written with a format that has passed the check; "" for any
// other format.
std::string FormatFloat(const std::string& checkedFormat, double value);
