// Every byte decoder at every index, on buffers of any length.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first two bytes form a little-endian index from 0 to 65535, often past the buffer's end: 5
  // and 1 give 5 + 256 = 261, and count is then 261 % 17 = 6.
  const std::size_t index = data[0] | static_cast<std::size_t>(data[1]) << 8;
  const ByteSpan bytes(data + 2, size - 2);
  const std::size_t count = index % 17;
  // Checks both directions: a decoder may succeed only if its whole width fits, and may throw only
  // if it does not.
  auto number = [&](auto f, std::size_t width) {
    try {
      f();
      FuzzExpect(index + width <= bytes.size());
    } catch (const DxRuntimeError& e) {
      FuzzExpect(e.Number() == kDxErrSubscriptOutOfRange && index + width > bytes.size());
    }
  };
  number([&] { (void)DataConvert_ByteAt(bytes, index); }, 1);
  number([&] { (void)DataConvert_ByteArray2Long(bytes, index); }, 4);
  number([&] { FuzzExpect(DataConvert_ByteArray2Word(bytes, index) <= 65535); }, 2);
  number([&] { (void)DataConvert_ByteArray2String(bytes, index, count); }, count);
  // Half-bytes are not limited to 9, so one byte reaches 15 * 10 + 15 = 165, two reach 165 * 100 +
  // 165 = 16665.
  number([&] { FuzzExpect(DataConvert_BCD2Byte(bytes, index) <= 165); }, 1);
  number([&] { FuzzExpect(DataConvert_BCD2Int(bytes, index) <= 16665); }, 2);
  number([&] { FuzzExpect(DataConvert_BCD2Long(bytes, index) <= 1666665); }, 3);
  // Called outside number, so an exception here, even for an index past the end, stops the run.
  for (const DxDateTime d : {DataConvert_BCD2DateTime(bytes, index), DataConvert_BCD2Date(bytes, index),
                             DataConvert_BCD2ShortDate(bytes, index)}) {
    FuzzExpect(d.IsZero() || (d.Year() >= 100 && d.Year() <= 9999));
    FuzzExpect(d.Ymd8().size() == 8 && d.YmdSlash().size() == 10);
  }
  const DxDateTime t = DataConvert_BCD2Time(bytes, index);
  FuzzExpect(t.days == 0 && (t == kDxInvalidTime || (t.Second() == 0 && t.Hour() <= 23)));
  return 0;
}
