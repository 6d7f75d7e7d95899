/*
 * Sorts text into number checks, range checks and character classes, working on UTF-16 code units
 * after conversion from std::string. IsNumberText is the strict test behind both Flag wrappers,
 * while LenientNumber reads whatever number starts the text and supplies CheckTextValue. CheckText
 * runs the length test first and reaches the value test only when the length passes. GetCharType
 * ORs the bits from ClassBit, and HasInvalidIDChar calls it one character at a time. No state is
 * kept between calls.
 */
#include "core/CheckCommon.h"

#include <cctype>
#include <charconv>

namespace {

// Each class is a separate bit so that several can be ORed together. A character in none of them,
// such as a space, gives 0 and leaves no trace in a combined result.
std::int16_t ClassBit(char16_t u) {
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return 4;
  if (u >= '0' && u <= '9') return 8;
  if (u >= 0xFF66 && u <= 0xFF9F) return 16;
  if ((u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60) || (u >= 0x7B && u <= 0x7E))
    return 32;
  return 0;
}

}  // namespace

// Digits, "-", "." and the control characters lie inside the number set.
bool OutsideNumberSet(QChar c) {
  const char16_t u = c.unicode();
  // "/" needs its own test because it sits between "." (0x2E) and "0" (0x30), which both belong to
  // the set.
  return (u >= 0x20 && u <= 0x2C) || u == 0x2F || u > 0x39;
}

// The character at 1-based position i, or an empty character (0) beyond
// the end, which passes every rule.
QChar CharAt(const QString& t, int i) { return i >= 1 && i <= t.size() ? t[i - 1] : QChar(); }

bool IsNumberText(const QString& t, bool minusAllowed, bool rejectLeadingZero) {
  if (t.isEmpty()) return false;
  if (t.back() == QLatin1Char('.')) return false;
  // Only a zero in first place followed by something other than a point is refused: "0" and "0.5"
  // pass, "05" does not.
  if (rejectLeadingZero && t.size() > 1 && t[0] == QLatin1Char('0') && t[1] != QLatin1Char('.')) return false;
  bool pointSeen = false;
  for (int i = 1; i <= t.size(); ++i) {
    const QChar c = CharAt(t, i);
    if (c == QLatin1Char('.')) {
      if (i == 1 || pointSeen) return false;
      pointSeen = true;
    } else if (c == QLatin1Char('-')) {
      if (!minusAllowed || i != 1) return false;
    } else if (OutsideNumberSet(c)) {
      return false;
    }
  }
  return true;
}

double LenientNumber(const std::string& text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string::npos) return 0;
  std::string number;
  if (text[i] == '+' || text[i] == '-') number += text[i++];
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) number += text[i++], digits = true;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) number += text[i++], digits = true;
  }
  if (!digits) return 0;
  // The exponent is collected apart and joined only once it has a digit, so "12e+" reads as 12 and
  // "1e3" as 1000. The bound i + 1 keeps text[j] inside the text.
  if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (text[j] == '+' || text[j] == '-') exponent += text[j++];
    bool expDigits = false;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++], expDigits = true;
    if (expDigits) number += exponent;
  }
  // from_chars reads the point as the separator whatever the process locale
  // (Qt sets the user's locale at start, where strtod could expect a comma).
  double value = 0;
  // from_chars does not accept a leading plus sign, so it is stepped over; a minus sign is left
  // for it to read.
  const char* begin = number.data() + (number[0] == '+' ? 1 : 0);
  std::from_chars(begin, number.data() + number.size(), value);
  return value;
}

std::int32_t CheckTextLength(const std::string& text, std::int32_t maxLength, std::int32_t minLength) {
  const auto n = QString::fromStdString(text).size();  // UTF-16 code units
  if (n > maxLength) return 1;
  if (n < minLength) return 2;
  return 0;
}

std::int32_t CheckTextValue(const std::string& text, std::int32_t maxValue, std::int32_t minValue) {
  const double v = LenientNumber(text);
  if (v > maxValue) return 3;
  if (v < minValue) return 4;
  return 0;
}

std::int32_t CheckText(const std::string& text, std::int32_t mode, std::int32_t maxLength, std::int32_t minLength,
                       std::optional<std::int32_t> maxValue, std::optional<std::int32_t> minValue) {
  const std::int32_t length = CheckTextLength(text, maxLength, minLength);
  if (length != 0) return length;
  // A minimum without a maximum is not tested. With limits 1 to 100, "120" gives 3, and an empty
  // text that passed the length test reads as 0 and gives 4.
  if (mode == 1 && maxValue) return CheckTextValue(text, *maxValue, minValue.value_or(0));
  return 0;
}

Flag IsNumberBoxText(const std::string& text, Flag minusAllowed) {
  return ToFlag(IsNumberText(QString::fromStdString(text), minusAllowed != kFalse, true));
}

Flag IsNumberString(const std::string& text, Flag minusAllowed) {
  return ToFlag(IsNumberText(QString::fromStdString(text), minusAllowed != kFalse, false));
}

std::int16_t GetCharType(const std::string& text, std::int16_t count, std::int16_t mask) {
  const QString t = QString::fromStdString(text);
  std::int16_t found = 0;
  for (int i = 0; i < count && i < t.size(); ++i) found = static_cast<std::int16_t>(found | ClassBit(t[i].unicode()));
  // ORing with the mask changes nothing only if no bit lies outside it. With mask 12, "A1" gives
  // 12, while "A-" finds 36, and 36 | 12 is 44, so the result is 0. An empty text also gives 0.
  return (found | mask) == mask ? found : 0;
}

std::int16_t HasInvalidIDChar(const std::string& text) {
  const QString t = QString::fromStdString(text);
  for (const QChar c : t) {
    // Mask 44 is 4 + 8 + 32. Testing characters singly matters: a space adds no bit, so in a
    // whole-text call it would go unnoticed beside valid letters, but alone it yields 0 and is
    // refused.
    const std::int16_t type = GetCharType(QString(c).toStdString(), 1, 44);
    if (type != 4 && type != 8 && type != 32) return 1;
  }
  return 0;
}
