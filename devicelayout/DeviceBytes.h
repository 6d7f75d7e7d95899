#pragma once
// The byte helpers of every reader of device memory: little-endian numbers,
// packed decimals (BCD, two digits a byte) and BCD dates and times. Each
// takes the whole record and the index of the field's first byte; a field
// that does not lie wholly inside the record throws ShortRecord.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace dxlayout {

using Bytes = std::span<const std::uint8_t>;

// A field reaches past the end of the bytes it is read from.
class ShortRecord : public std::out_of_range {
 public:
  ShortRecord() : std::out_of_range("device record too short") {}
};

// True when `count` bytes from `index` lie inside `bytes`.
constexpr bool Holds(Bytes bytes, std::size_t index, std::size_t count) {
  return index <= bytes.size() && count <= bytes.size() - index;
}

inline void Need(Bytes bytes, std::size_t index, std::size_t count) {
  if (!Holds(bytes, index, count)) throw ShortRecord();
}

// Two decimal digits of one byte; a half-byte above 9 keeps its value, so a
// byte gives 0 to 165.
constexpr int Bcd(std::uint8_t byte) { return byte / 16 * 10 + byte % 16; }

inline std::uint8_t U8(Bytes bytes, std::size_t index) {
  Need(bytes, index, 1);
  return bytes[index];
}

inline std::uint16_t Le16(Bytes bytes, std::size_t index) {
  Need(bytes, index, 2);
  return static_cast<std::uint16_t>(bytes[index] | bytes[index + 1] << 8);
}

inline std::uint32_t Le32(Bytes bytes, std::size_t index) {
  Need(bytes, index, 4);
  return static_cast<std::uint32_t>(bytes[index]) | static_cast<std::uint32_t>(bytes[index + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[index + 2]) << 16 | static_cast<std::uint32_t>(bytes[index + 3]) << 24;
}

// Four and six decimal digits from two and three bytes, the first byte
// holding the highest digits.
inline int Bcd4(Bytes bytes, std::size_t index) {
  Need(bytes, index, 2);
  return Bcd(bytes[index]) * 100 + Bcd(bytes[index + 1]);
}

inline std::int32_t Bcd6(Bytes bytes, std::size_t index) {
  Need(bytes, index, 3);
  return Bcd(bytes[index]) * 10000 + Bcd(bytes[index + 1]) * 100 + Bcd(bytes[index + 2]);
}

// A date as stored: the parts as written, not checked against a calendar.
struct BcdDate {
  int year = 0, month = 0, day = 0;
};

// Four bytes: century and year (20 08 is 2008), month, day.
inline BcdDate ReadBcdDate(Bytes bytes, std::size_t index) {
  Need(bytes, index, 4);
  return {Bcd4(bytes, index), Bcd(bytes[index + 2]), Bcd(bytes[index + 3])};
}

// A time of day as stored: an hour byte and a minute byte in BCD; 0xFF in
// either marks a time that was not recorded.
struct BcdTime {
  std::uint8_t hourByte = 0xFF, minuteByte = 0xFF;
  int Hour() const { return Bcd(hourByte); }
  int Minute() const { return Bcd(minuteByte); }
  bool Unrecorded() const { return hourByte == 0xFF || minuteByte == 0xFF; }
};

inline BcdTime ReadBcdTime(Bytes bytes, std::size_t index) {
  Need(bytes, index, 2);
  return {bytes[index], bytes[index + 1]};
}

}  // namespace dxlayout
