/*
 * Converts between doubles, whole numbers and decimal text, throwing range_error for overflow and
 * invalid_argument for unreadable text. Formatting works on the 15 significant decimal digits of a
 * value, and DisplayRound sends that text back through the parser so that the number equals what
 * is shown.
 */
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

std::int32_t ToWholeNumber(double value) {
  // NaN must be caught first, because both limit comparisons below would be false for it.
  if (!std::isfinite(value)) throw std::range_error("Overflow");
  const double r = std::nearbyint(value);  // default rounding mode: half to even
  // The limits apply after rounding: 2147483647.4 still fits, 2147483647.5 does not.
  if (r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    throw std::range_error("Overflow");
  return static_cast<std::int32_t>(r);
}

double ParseNumberText(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\0')) --e;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto res = std::from_chars(first, last, value);
  // The whole trimmed text must be consumed, so "12a" fails. The finite test is needed because
  // from_chars also accepts "inf" and "nan".
  if (first == last || res.ec != std::errc() || res.ptr != last || !std::isfinite(value))
    throw std::invalid_argument("Type mismatch");
  return value;
}

std::int32_t ParseWholeNumber(const std::string& text) { return ToWholeNumber(ParseNumberText(text)); }

std::string NumberToText(double value) {
  // Catches negative zero too, which would otherwise print as "-0".
  if (value == 0) return "0";
  char buf[64];
  // Fifteen digits hide binary residue: 0.1 + 0.2 prints as 0.3.
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return std::string(buf, res.ptr);
}

std::string FormatDecimals(double value, int decimals) {
  if (!std::isfinite(value)) throw std::range_error("Overflow");
  std::string magnitude;  // |value| * 10^decimals as decimal digits, rounded
  if (value != 0) {
    char buf[64];
    // d.dddddddddddddde[+-]xx : the 15 significant digits of the value
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);
    const auto epos = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, epos - 2);
    const int exponent = std::stoi(sci.substr(epos + 1));
    // For 1.005 with two decimals the exponent is 0 and kept is 3: "100" stays, the next digit 5
    // rounds it up to "101", and the result is 1.01 although the stored double lies slightly below
    // 1.005.
    const long kept = static_cast<long>(exponent) + 1 + decimals;  // digits left of the cut
    if (kept >= static_cast<long>(digits.size())) {
      magnitude = digits + std::string(static_cast<std::size_t>(kept) - digits.size(), '0');
    } else if (kept < 0) {
      magnitude = "0";
    } else {
      magnitude = digits.substr(0, static_cast<std::size_t>(kept));
      if (digits[static_cast<std::size_t>(kept)] >= '5') {
        int i = static_cast<int>(magnitude.size()) - 1;
        while (i >= 0 && magnitude[static_cast<std::size_t>(i)] == '9') magnitude[static_cast<std::size_t>(i--)] = '0';
        // All nines carry into a new digit: 9.996 goes from "999" to "1000", giving 10.00. An
        // empty magnitude also lands here, so 0.006 becomes 0.01.
        if (i < 0) magnitude.insert(magnitude.begin(), '1');
        else ++magnitude[static_cast<std::size_t>(i)];
      }
      if (magnitude.empty()) magnitude = "0";
    }
  }
  if (magnitude.empty()) magnitude = "0";
  while (magnitude.size() > 1 && magnitude[0] == '0') magnitude.erase(0, 1);
  // Leaves at least one digit before the point: "5" with two decimals becomes "005", then 0.05.
  if (magnitude.size() < static_cast<std::size_t>(decimals) + 1)
    magnitude.insert(0, static_cast<std::size_t>(decimals) + 1 - magnitude.size(), '0');
  const bool zero = magnitude.find_first_not_of('0') == std::string::npos;
  if (decimals > 0) magnitude.insert(magnitude.size() - static_cast<std::size_t>(decimals), ".");
  // The sign is dropped when rounding leaves only zeros, so -0.001 shows as 0.00.
  return (value < 0 && !zero) ? "-" + magnitude : magnitude;
}

double DisplayRound(double value, int decimals) { return ParseNumberText(FormatDecimals(value, decimals)); }
