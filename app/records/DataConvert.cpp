/*
 * Decodes device bytes into numbers, texts and dates, with two ways of failing. The number and
 * text readers throw DxRuntimeError, while the date and time readers turn a failure into a marker
 * value. Dates are built by DxDateTime::FromParts, which carries out-of-range parts instead of
 * rejecting them, and the getters undo its day count with the same epoch offset.
 */
#include "records/DataConvert.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/CalendarDate.h"

namespace {

// FromParts subtracts this offset and the getters add it back, so both must use the same one.
constexpr std::int64_t kZeroDateEpoch = calendar::DaysFromCivil(1899, 12, 30);

// Integer division cuts towards zero, so one is taken off when the signs differ and a remainder is
// left: -1 / 12 gives -1, not 0. The carries below rely on this to leave no negative remainder.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Runs a reader of the shared byte helpers; a field outside the bytes becomes
// the decoders' run-time error.
template <typename Read>
auto Checked(Read read) {
  // The date readers catch only DxRuntimeError, so a ShortRecord that was not translated here
  // would escape them.
  try {
    return read();
  } catch (const dxlayout::ShortRecord&) {
    throw DxRuntimeError(kDxErrSubscriptOutOfRange, "Subscript out of range");
  }
}

void Need(ByteSpan bytes, std::size_t index, std::size_t count) {
  Checked([&] { dxlayout::Need(bytes, index, count); });
}

// Does no bounds check of its own; callers run Need over the whole field first.
int B(ByteSpan bytes, std::size_t i) { return dxlayout::Bcd(bytes[i]); }

std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

DxDateTime DxDateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  // Tested before the carry, so year 99 with month 13 fails although it would reach year 100.
  if (year < 100) throw DxRuntimeError(kDxErrInvalidDate, "Invalid procedure call or argument");
  // Months are counted from 0 for the carry. Month 0 of 2024 gives m0 = -1, hence year 2023 and
  // month 12.
  const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  const std::int64_t y = year + FloorDiv(m0, 12);
  const unsigned m = static_cast<unsigned>(m0 - FloorDiv(m0, 12) * 12 + 1);
  // The day is an offset from the first of the month, so 30 February 2023 becomes 2 March.
  std::int64_t days = calendar::DaysFromCivil(y, m, 1) + (day - 1) - kZeroDateEpoch;
  std::int64_t secs = static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 + second;
  // The days must take their carry before the seconds are reduced, as both lines work from the
  // full total. 24:00 is 86400 seconds: one day more and 0 seconds left.
  days += FloorDiv(secs, 86400);
  secs -= FloorDiv(secs, 86400) * 86400;
  DxDateTime out;
  out.days = static_cast<std::int32_t>(days);
  out.seconds = static_cast<std::int32_t>(secs);
  // The carry can leave the range at the top as well: 9999/12/32 lands in year 10000 and throws.
  const int resultYear = out.Year();
  if (resultYear < 100 || resultYear > 9999)
    throw DxRuntimeError(kDxErrInvalidDate, "Invalid procedure call or argument");
  return out;
}

int DxDateTime::Year() const {
  int y, m, d;
  calendar::CivilFromDays(days + kZeroDateEpoch, y, m, d);
  return y;
}
int DxDateTime::Month() const {
  int y, m, d;
  calendar::CivilFromDays(days + kZeroDateEpoch, y, m, d);
  return m;
}
int DxDateTime::Day() const {
  int y, m, d;
  calendar::CivilFromDays(days + kZeroDateEpoch, y, m, d);
  return d;
}

std::string DxDateTime::Ymd8() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", Year(), Month(), Day());
  return buf;
}
std::string DxDateTime::YmdSlash() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", Year(), Month(), Day());
  return buf;
}
std::string DxDateTime::HourMinute() const { return TwoDigits(Hour()) + ":" + TwoDigits(Minute()); }

std::uint8_t DataConvert_ByteAt(ByteSpan bytes, std::size_t index) {
  return Checked([&] { return dxlayout::U8(bytes, index); });
}

std::int32_t DataConvert_ByteArray2Long(ByteSpan bytes, std::size_t index) {
  // two's complement (well defined since C++20)
  return static_cast<std::int32_t>(Checked([&] { return dxlayout::Le32(bytes, index); }));
}

std::int32_t DataConvert_ByteArray2Word(ByteSpan bytes, std::size_t index) {
  return Checked([&] { return dxlayout::Le16(bytes, index); });
}

std::string DataConvert_ByteArray2String(ByteSpan bytes, std::size_t index, std::size_t count) {
  // The loop and the copy below index the bytes directly, so the range has to be checked first.
  Need(bytes, index, count);
  bool allFF = true;
  for (std::size_t i = 0; i < count; ++i) allFF = allFF && bytes[index + i] == 0xFF;
  // With a count of 0 the flag is still true; the second test makes that an empty text instead of
  // "NoData".
  if (allFF && count > 0) return "NoData";
  return std::string(reinterpret_cast<const char*>(bytes.data() + index), count);
}

std::int32_t DataConvert_BCD2Byte(ByteSpan bytes, std::size_t index) {
  return dxlayout::Bcd(DataConvert_ByteAt(bytes, index));
}

std::int32_t DataConvert_BCD2Int(ByteSpan bytes, std::size_t index) {
  return Checked([&] { return dxlayout::Bcd4(bytes, index); });
}

std::int32_t DataConvert_BCD2Long(ByteSpan bytes, std::size_t index) {
  return Checked([&] { return dxlayout::Bcd6(bytes, index); });
}

// Gives the zero date only when the year is out of range. A bad month or day carries: 2024/00/10
// becomes 10 December 2023, while year 0 gives the zero date.
DxDateTime DataConvert_DateOf(const dxlayout::BcdDate& date) {
  try {
    return DxDateTime::FromParts(date.year, date.month, date.day);
  } catch (const DxRuntimeError&) {
    return DxDateTime{};
  }
}

DxDateTime DataConvert_TimeOf(const dxlayout::BcdTime& time) {
  // Times are rejected here, not carried. A valid result is a whole number of minutes, so it can't
  // equal the mark of 59 seconds.
  if (time.Hour() > 23 || time.Minute() > 59) return kDxInvalidTime;
  return DxDateTime{0, time.Hour() * 3600 + time.Minute() * 60};
}

DxDateTime DataConvert_BCD2DateTime(ByteSpan bytes, std::size_t index) {
  try {
    Need(bytes, index, 5);
    // The hour and minute carry here, unlike in DataConvert_TimeOf: hour 24 gives midnight of the
    // next day.
    return DxDateTime::FromParts(2000 + B(bytes, index), B(bytes, index + 1), B(bytes, index + 2),
                                 B(bytes, index + 3), B(bytes, index + 4));
  } catch (const DxRuntimeError&) {
    return DxDateTime{};
  }
}

DxDateTime DataConvert_BCD2Date(ByteSpan bytes, std::size_t index) {
  if (!dxlayout::Holds(bytes, index, 4)) return DxDateTime{};
  return DataConvert_DateOf(dxlayout::ReadBcdDate(bytes, index));
}

DxDateTime DataConvert_BCD2ShortDate(ByteSpan bytes, std::size_t index) {
  try {
    Need(bytes, index, 3);
    const int yy = B(bytes, index);
    // Two-digit years turn at 70: 70 is 1970 and 69 is 2069.
    return DxDateTime::FromParts(yy >= 70 ? 1900 + yy : 2000 + yy, B(bytes, index + 1), B(bytes, index + 2));
  } catch (const DxRuntimeError&) {
    return DxDateTime{};
  }
}

DxDateTime DataConvert_BCD2Time(ByteSpan bytes, std::size_t index) {
  if (!dxlayout::Holds(bytes, index, 2)) return kDxInvalidTime;
  return DataConvert_TimeOf(dxlayout::ReadBcdTime(bytes, index));
}

std::int32_t DataConvert_TextToLong(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  const std::string t = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  bool digits = false;
  // The text is scanned by hand because strtod alone would also take forms such as "1e3" or "inf".
  // "5." and ".5" pass, but a lone sign or point has no digit and fails.
  std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) digits = true;
  if (i < t.size() && t[i] == '.')
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) digits = true;
  if (!digits || i != t.size()) throw DxRuntimeError(kDxErrTypeMismatch, "Type mismatch");
  // Under the default rounding mode halves go to the even number: "2.5" gives 2 and "3.5" gives 4.
  const double v = std::nearbyint(std::strtod(t.c_str(), nullptr));
  // Must come before the cast, which is undefined for a value outside the range. It tests the
  // rounded value, so "2147483647.4" still passes.
  if (v < -2147483648.0 || v > 2147483647.0) throw DxRuntimeError(6, "Overflow");
  return static_cast<std::int32_t>(v);
}
