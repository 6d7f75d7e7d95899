/*
 * Converts between numbers and the texts of the chart files without using the locale. Formatting
 * rounds on decimal digits, parsing accepts only a text that is a number as a whole, and values
 * that do not fit raise exceptions instead of giving a substitute.
 */
#include "chartdata/ChartNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace chartnum {

std::string FormatDecimals(double value, int decimals) {
  if (!std::isfinite(value)) throw std::range_error("Overflow");
  std::string magnitude = "0";  // |value| * 10^decimals, rounded, as digits
  if (value != 0) {
    char buf[64];
    // Fifteen significant digits hide the binary error: 1.005 is stored slightly below that, yet
    // becomes 1.00500000000000 and gives "1.01" with two decimals.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr);  // d.dddddddddddddde[+-]xx
    const auto epos = sci.find('e');
    const std::string digits = sci.substr(0, 1) + sci.substr(2, epos - 2);
    const long kept = std::stol(sci.substr(epos + 1)) + 1 + decimals;  // digits left of the cut
    if (kept >= static_cast<long>(digits.size())) {
      magnitude = digits + std::string(static_cast<std::size_t>(kept) - digits.size(), '0');
    } else if (kept >= 0) {
      // The leading zero takes a carry: 9.96 with one decimal goes from "099" to "100", then
      // "10.0". A negative count of kept digits skips this branch and leaves zero.
      magnitude = "0" + digits.substr(0, static_cast<std::size_t>(kept));
      if (digits[static_cast<std::size_t>(kept)] >= '5') {
        std::size_t i = magnitude.size() - 1;
        while (magnitude[i] == '9') magnitude[i--] = '0';
        ++magnitude[i];
      }
    }
  }
  const auto nz = magnitude.find_first_not_of('0');
  magnitude = nz == std::string::npos ? std::string() : magnitude.substr(nz);
  const bool zero = magnitude.empty();
  const auto width = static_cast<std::size_t>(decimals) + 1;
  // Ensures a digit before the point: 0.5 gives "5", then "05", then "0.5".
  if (magnitude.size() < width) magnitude.insert(0, width - magnitude.size(), '0');
  if (decimals > 0) magnitude.insert(magnitude.size() - static_cast<std::size_t>(decimals), ".");
  // A negative value that rounds to zero loses its sign: -0.04 gives "0.0".
  return value < 0 && !zero ? "-" + magnitude : magnitude;
}

double ParseNumberText(const std::string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\0')) --e;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  // std::from_chars does not accept a leading plus.
  if (first != last && *first == '+') ++first;
  double value = 0;
  const auto res = std::from_chars(first, last, value);
  // Empty texts, trailing characters as in "12a", and the "inf" and "nan" that from_chars reads
  // all fail here.
  if (first == last || res.ec != std::errc() || res.ptr != last || !std::isfinite(value)) {
    throw std::invalid_argument("Type mismatch");
  }
  return value;
}

std::int32_t ToWholeNumber(double value) {
  if (!std::isfinite(value)) throw std::range_error("Overflow");
  const double r = std::nearbyint(value);  // default rounding mode: halves to even
  // Checked before the cast, which is undefined for a double outside the target range.
  if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max()) {
    throw std::range_error("Overflow");
  }
  return static_cast<std::int32_t>(r);
}

}  // namespace chartnum
