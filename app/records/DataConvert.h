#pragma once
// Turns the raw bytes of the device memory into the program's numbers,
// texts and dates, over the shared byte helpers (devicelayout/DeviceBytes.h):
// little-endian integers, fixed-width texts, packed decimals (BCD) and BCD
// dates and times. Each operation takes the whole byte array and the index of
// the field's first byte in it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "DeviceBytes.h"

using ByteSpan = dxlayout::Bytes;

// A date and time as the device records carry it: whole days since
// 30 December 1899 and the seconds of that day. The zero value {0, 0} is the
// "zero date" 1899/12/30 00:00:00; a bare time of day lies on the zero date.
// Kept as two integers so that no rounding ever shifts a minute.
struct DxDateTime {
  std::int32_t days = 0;     // days since 1899-12-30
  std::int32_t seconds = 0;  // 0 .. 86399

  // Builds a date with the carrying rules of the device decoders: a month
  // outside 1..12 moves into the neighbouring years, a day outside the month
  // counts on from the first of the month, hours/minutes/seconds carry into
  // days. Throws DxRuntimeError when the resulting year is outside 100..9999.
  static DxDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return seconds / 3600; }
  int Minute() const { return seconds / 60 % 60; }
  int Second() const { return seconds % 60; }
  bool IsZero() const { return days == 0 && seconds == 0; }

  std::string Ymd8() const;       // "yyyymmdd"
  std::string YmdSlash() const;   // "yyyy/mm/dd"
  std::string HourMinute() const; // "HH:MM"

  friend bool operator==(const DxDateTime&, const DxDateTime&) = default;
};

// A run-time failure inside a decoder, carrying the error number that the
// decoder gives back to its caller.
class DxRuntimeError : public std::runtime_error {
 public:
  DxRuntimeError(std::int32_t number, const std::string& text) : std::runtime_error(text), number_(number) {}
  std::int32_t Number() const { return number_; }

 private:
  std::int32_t number_;
};

// Error numbers of run-time failures that the decoders report.
inline constexpr std::int32_t kDxErrSubscriptOutOfRange = 9;
inline constexpr std::int32_t kDxErrTypeMismatch = 13;
inline constexpr std::int32_t kDxErrInvalidDate = 5;

// Runs a decoding step; gives 0, or the number of the run-time error that
// ended it (each decoder traps its own failures).
template <typename F>
std::int32_t DataConvert_Trap(F&& decode) {
  try {
    decode();
    return 0;
  } catch (const DxRuntimeError& e) {
    return e.Number();
  } catch (const dxlayout::ShortRecord&) {  // a record shorter than its layout
    return kDxErrSubscriptOutOfRange;
  }
}

// Integers, texts and BCD numbers: an index outside the array throws
// DxRuntimeError (kDxErrSubscriptOutOfRange); the caller's trap handles it.
// One unsigned byte (u8 fields).
std::uint8_t DataConvert_ByteAt(ByteSpan bytes, std::size_t index);
std::int32_t DataConvert_ByteArray2Long(ByteSpan bytes, std::size_t index);
std::int32_t DataConvert_ByteArray2Word(ByteSpan bytes, std::size_t index);
// The bytes as they are ("NoData" when every one of them is 0xFF).
std::string DataConvert_ByteArray2String(ByteSpan bytes, std::size_t index, std::size_t count);
std::int32_t DataConvert_BCD2Byte(ByteSpan bytes, std::size_t index);
std::int32_t DataConvert_BCD2Int(ByteSpan bytes, std::size_t index);
std::int32_t DataConvert_BCD2Long(ByteSpan bytes, std::size_t index);

// Dates and times never throw: a failure gives the zero date, or 00:00:59
// for a time (the 59 seconds mark an invalid time).
DxDateTime DataConvert_BCD2DateTime(ByteSpan bytes, std::size_t index);
DxDateTime DataConvert_BCD2Date(ByteSpan bytes, std::size_t index);
DxDateTime DataConvert_BCD2ShortDate(ByteSpan bytes, std::size_t index);
DxDateTime DataConvert_BCD2Time(ByteSpan bytes, std::size_t index);
// The same for a date or time already read from a record.
DxDateTime DataConvert_DateOf(const dxlayout::BcdDate& date);
DxDateTime DataConvert_TimeOf(const dxlayout::BcdTime& time);

// A settings text read as a whole number the way the version settings are
// compared: blanks around it are ignored, a fraction is rounded to even;
// anything else (also the empty text) throws kDxErrTypeMismatch.
std::int32_t DataConvert_TextToLong(const std::string& text);

// The invalid-time mark that DataConvert_BCD2Time gives.
inline constexpr DxDateTime kDxInvalidTime{0, 59};
