/*
 * Lets a number format from the settings reach snprintf only if it consumes exactly one double,
 * since a mismatched conversion is undefined behaviour. CheckedFloatFormat tests a format and
 * swaps a refused one, and FormatFloat tests again before writing, both with the same scan.
 */
#include "NumberFormat.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "GraphLog.h"

bool IsSingleFloatFormat(const std::string& format) {
  int conversions = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    ++i;
    // A doubled percent sign takes no argument, so "%.1f%%" still counts one conversion.
    if (i < format.size() && format[i] == '%') continue;
    while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    if (i < format.size() && format[i] == '.') {
      ++i;
      while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
    }
    // Star widths, length letters and a lone trailing percent sign fail here too, so "%*f" and
    // "%Lf" are refused.
    if (i >= format.size() || !std::strchr("fFeEgG", format[i])) return false;
    ++conversions;
  }
  return conversions == 1;
}

std::string CheckedFloatFormat(const std::string& format, const std::string& fallback, const std::string& what) {
  // An empty format is a setting that writes no number, not a damaged one.
  if (format.empty() || IsSingleFloatFormat(format)) return format;
  writeLog(kGraphLogPath, "format of %s refused [%s], using [%s]", what.c_str(), format.c_str(), fallback.c_str());
  return fallback;
}

std::string FormatFloat(const std::string& checkedFormat, double value) {
  // An empty format holds no conversion and so ends here with an empty text.
  if (!IsSingleFloatFormat(checkedFormat)) return {};
  char buf[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(buf, sizeof buf, checkedFormat.c_str(), value);  // checked above: one double conversion
#pragma GCC diagnostic pop
  return buf;
}
