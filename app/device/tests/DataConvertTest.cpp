/*
 * Pins down how raw device bytes become integers, texts, dates and times by feeding short byte
 * vectors to the conversion functions and comparing the results. Binary integers are read low byte
 * first, packed decimals high byte first. Bad input has two outcomes: a number or text that
 * reaches past the array raises a run-time error, while a date or time gives a marker value
 * instead. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "records/DataConvert.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

DxDateTime At(int y, int mo, int d, int h = 0, int mi = 0) { return DxDateTime::FromParts(y, mo, d, h, mi); }

TEST(DataConvert, LittleEndianIntegers) {
  EXPECT_EQ(DataConvert_ByteArray2Long(Bytes{0x10, 0x27, 0x00, 0x00}, 0), 10000);
  EXPECT_EQ(DataConvert_ByteArray2Long(Bytes{0xFF, 0xFF, 0xFF, 0xFF}, 0), -1);
  // Written as a subtraction because 2147483648 does not fit a 32-bit int.
  EXPECT_EQ(DataConvert_ByteArray2Long(Bytes{0x00, 0x00, 0x00, 0x80}, 0), -2147483647 - 1);
  EXPECT_EQ(DataConvert_ByteArray2Long(Bytes{0x00, 0x10, 0x27, 0x00, 0x00}, 1), 10000);
  EXPECT_EQ(DataConvert_ByteArray2Word(Bytes{0x34, 0x12}, 0), 4660);
  EXPECT_EQ(DataConvert_ByteArray2Word(Bytes{0xFF, 0xFF}, 0), 65535);
}

TEST(DataConvert, Texts) {
  EXPECT_EQ(DataConvert_ByteArray2String(Bytes(5, 0xFF), 0, 5), "NoData");
  EXPECT_EQ(DataConvert_ByteArray2String(Bytes{0x31, 0x32, 0x33, 0x34, 0x35}, 0, 5), "12345");
  // One 0xFF among other bytes stays a character; NoData comes from a field that is 0xFF
  // throughout. The literal is split so that the 1 is not taken into the hex escape.
  EXPECT_EQ(DataConvert_ByteArray2String(Bytes{0xFF, 0x31}, 0, 2), std::string("\xFF" "1"));
  EXPECT_EQ(DataConvert_ByteArray2String(Bytes{0x41, 0x00, 0x42}, 0, 3), std::string("A\0B", 3));
}

TEST(DataConvert, PackedDecimals) {
  EXPECT_EQ(DataConvert_BCD2Byte(Bytes{0x99}, 0), 99);
  // Nibbles above 9 are not rejected: 0xFF gives 15 * 10 + 15 = 165, and 0x1A below gives 1 * 10 +
  // 10 = 20.
  EXPECT_EQ(DataConvert_BCD2Byte(Bytes{0xFF}, 0), 165);
  EXPECT_EQ(DataConvert_BCD2Byte(Bytes{0x1A}, 0), 20);
  EXPECT_EQ(DataConvert_BCD2Int(Bytes{0x01, 0x23}, 0), 123);
  EXPECT_EQ(DataConvert_BCD2Long(Bytes{0x01, 0x23, 0x45}, 0), 12345);
  EXPECT_EQ(DataConvert_BCD2Long(Bytes{0x99, 0x99, 0x99}, 0), 999999);
}

TEST(DataConvert, IndexOutsideTheArrayIsARunTimeErrorForNumbersAndTexts) {
  const Bytes three{1, 2, 3};
  // Gives the run-time error's number, or 0 if the call returns normally.
  auto number = [](auto f) {
    try {
      f();
    } catch (const DxRuntimeError& e) {
      return e.Number();
    }
    return 0;
  };
  EXPECT_EQ(number([&] { DataConvert_ByteArray2Long(three, 0); }), kDxErrSubscriptOutOfRange);
  // Index 2 exists, but a word also needs index 3.
  EXPECT_EQ(number([&] { DataConvert_ByteArray2Word(three, 2); }), kDxErrSubscriptOutOfRange);
  EXPECT_EQ(number([&] { DataConvert_ByteArray2String(three, 1, 3); }), kDxErrSubscriptOutOfRange);
  EXPECT_EQ(number([&] { DataConvert_BCD2Byte(three, 3); }), kDxErrSubscriptOutOfRange);
  EXPECT_EQ(number([&] { DataConvert_BCD2Long(three, 1); }), kDxErrSubscriptOutOfRange);
  // Adding to this index wraps round to a small number, so a bounds check on the sum alone would
  // let it through.
  EXPECT_EQ(number([&] { DataConvert_BCD2Int(three, static_cast<std::size_t>(-1)); }), kDxErrSubscriptOutOfRange);
}

TEST(DataConvert, DatesAndTimesWithCarrying) {
  // Dates carry parts that are out of range, so 24:30 becomes 00:30 on the next day and day 0 the
  // last day of the month before. Times do not carry: hour 24 is invalid.
  struct Case {
    const char* name;
    DxDateTime got;
    DxDateTime want;
  } cases[] = {
      {"short 2069", DataConvert_BCD2ShortDate(Bytes{0x69, 0x12, 0x31}, 0), At(2069, 12, 31)},
      {"short 1970", DataConvert_BCD2ShortDate(Bytes{0x70, 0x01, 0x01}, 0), At(1970, 1, 1)},
      {"date-time", DataConvert_BCD2DateTime(Bytes{0x16, 0x08, 0x25, 0x23, 0x59}, 0), At(2016, 8, 25, 23, 59)},
      {"hour carries", DataConvert_BCD2DateTime(Bytes{0x16, 0x08, 0x25, 0x24, 0x30}, 0), At(2016, 8, 26, 0, 30)},
      {"month 13", DataConvert_BCD2Date(Bytes{0x20, 0x16, 0x13, 0x01}, 0), At(2017, 1, 1)},
      {"day 0", DataConvert_BCD2Date(Bytes{0x20, 0x16, 0x03, 0x00}, 0), At(2016, 2, 29)},
      {"month 0", DataConvert_BCD2Date(Bytes{0x20, 0x16, 0x00, 0x01}, 0), At(2015, 12, 1)},
      {"day 32", DataConvert_BCD2Date(Bytes{0x20, 0x16, 0x01, 0x32}, 0), At(2016, 2, 1)},
      {"all FF date", DataConvert_BCD2Date(Bytes(4, 0xFF), 0), DxDateTime{}},
      {"date too short", DataConvert_BCD2Date(Bytes{0x20, 0x16, 0x01}, 0), DxDateTime{}},
      {"time", DataConvert_BCD2Time(Bytes{0x23, 0x59}, 0), DxDateTime{0, 23 * 3600 + 59 * 60}},
      {"hour 24", DataConvert_BCD2Time(Bytes{0x24, 0x00}, 0), kDxInvalidTime},
      {"time FF", DataConvert_BCD2Time(Bytes{0xFF, 0xFF}, 0), kDxInvalidTime},
      {"time outside", DataConvert_BCD2Time(Bytes{0x12}, 0), kDxInvalidTime},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  EXPECT_EQ(At(2016, 8, 25).Ymd8(), "20160825");
  EXPECT_EQ(At(2016, 8, 25).YmdSlash(), "2016/08/25");
  EXPECT_EQ(DxDateTime{}.YmdSlash(), "1899/12/30");
  // Day 0 is 1899/12/30, so 1900/01/01 is day 2.
  EXPECT_EQ(At(1900, 1, 1).days, 2);
  EXPECT_EQ(kDxInvalidTime.Second(), 59);
  EXPECT_EQ(DataConvert_BCD2Time(Bytes{0x08, 0x05}, 0).HourMinute(), "08:05");
}

}  // namespace
