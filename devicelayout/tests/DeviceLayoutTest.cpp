// The layout table and byte helpers that the program's decoders and the
// library's CSV download share.
#include <gtest/gtest.h>

#include <vector>

#include "DeviceRecords.h"

namespace {

using namespace dxlayout;

// Pins the slot arithmetic, the ring sizes and the model lookup to literal numbers, so a changed
// constant in the layout table shows up here.
TEST(DeviceLayout, SlotsAndRings) {
  struct Case {
    int slot;
    DayForm form;
    int firstBlock;
    std::size_t bytes;
  };
  // Slot 3 in two blocks starts at 9 + 2 * 2 = 13; slot 100 in four blocks at 9 + 99 * 4 = 405.
  for (const Case& c : {Case{1, DayForm::TwoBlock, 9, 496}, Case{3, DayForm::TwoBlock, 13, 496},
                        Case{1, DayForm::FourBlock, 9, 992}, Case{100, DayForm::FourBlock, 405, 992}}) {
    EXPECT_EQ(SlotFirstBlock(c.slot, c.form), c.firstBlock) << c.slot;
    EXPECT_EQ(SlotBytes(c.form), c.bytes);
  }
  // Outside the VERO family neither the language nor the form changes the ring, even in
  // combinations such as this one.
  EXPECT_EQ(RingSlots(Family::Kr, true, DayForm::FourBlock), 240);
  EXPECT_EQ(RingSlots(Family::Vero, false, DayForm::TwoBlock), 240);
  EXPECT_EQ(RingSlots(Family::Vero, false, DayForm::FourBlock), 120);
  EXPECT_EQ(RingSlots(Family::Vero, true, DayForm::TwoBlock), 200);
  EXPECT_EQ(RingSlots(Family::Vero, true, DayForm::FourBlock), 100);
  EXPECT_EQ(RingSlots(Family::Zn, false, DayForm::FourBlock), 240);
  ASSERT_NE(FindModel("26169"), nullptr);
  EXPECT_EQ(FindModel("26169")->language, Language::English);
  EXPECT_EQ(FindModel("zn014")->family, Family::Zn);
  // A code must match whole; the first four characters of 12820 find nothing.
  EXPECT_EQ(FindModel("1282"), nullptr);
}

TEST(DeviceLayout, ByteHelpers) {
  // The bytes serve several readings at once: a binary number at 0, a BCD date at 2, a BCD time at
  // 4 and an unrecorded time at 6.
  const std::vector<std::uint8_t> b{0x34, 0x12, 0x20, 0x16, 0x08, 0x25, 0xFF, 0x9F};
  EXPECT_EQ(Le16(b, 0), 0x1234);
  EXPECT_EQ(Le32(b, 0), 0x16201234u);
  EXPECT_EQ(Bcd4(b, 2), 2016);
  EXPECT_EQ(Bcd6(b, 2), 201608);
  // 15 * 10 + 15 = 165.
  EXPECT_EQ(Bcd(0xFF), 165);  // half-bytes above 9 keep their value
  const BcdDate d = ReadBcdDate(b, 2);
  EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, 20160825);
  EXPECT_TRUE(ReadBcdTime(b, 6).Unrecorded());
  EXPECT_FALSE(ReadBcdTime(b, 4).Unrecorded());
  // Index 7 is the last byte, so the second half of the number is past the end.
  EXPECT_THROW(Le16(b, 7), ShortRecord);
  // The index is the largest std::size_t: adding 4 wraps round to 3, so a bounds check made by
  // plain addition would let it through.
  EXPECT_THROW(Le32(b, static_cast<std::size_t>(-1)), ShortRecord);
}

// Each reader is tried one byte short of its length and then at exactly that length, which pins
// both sides of the limit.
TEST(DeviceLayout, RecordsNeedTheirWholeLength) {
  const std::vector<std::uint8_t> bytes(kReadBufferBytes, 0x11);
  const Bytes all(bytes);
  EXPECT_THROW(ReadDay(all.first(495), DayForm::TwoBlock), ShortRecord);
  EXPECT_NO_THROW(ReadDay(all.first(496), DayForm::TwoBlock));
  EXPECT_THROW(ReadDay(all.first(983), DayForm::FourBlock), ShortRecord);
  EXPECT_NO_THROW(ReadDay(all.first(984), DayForm::FourBlock));
  EXPECT_THROW(ReadManage(all.first(959)), ShortRecord);
  // Slot 900's flag is byte 959, the last one of the 960.
  EXPECT_EQ(ReadManage(all.first(960)).slotFlags[899], 0x11);
  EXPECT_THROW(ReadVeroManage(all.first(968)), ShortRecord);
  EXPECT_EQ(ReadVeroManage(all.first(969)).targetSelect, 0x11);
}

// The four-block form holds the settings after the common part and its
// values whole; both forms give the same fields.
TEST(DeviceLayout, BothDayFormsGiveTheSameFields) {
  // Bytes not set below stay zero, so a setting read from a wrong place would come out as 0 and
  // fail.
  std::vector<std::uint8_t> two(496, 0), four(992, 0);
  const day::SettingPlaces& t = day::kTwoBlockSettings;
  const day::SettingPlaces& f = day::kFourBlockSettings;
  // Each row gives one byte's place in both forms and its value. The first row names std::tuple so
  // that the braced rows after it can take its type. Distance has its high digits first, 0x12 0x34
  // for 1234, while the pounds have their low byte first, so a 1 in the second byte means 256.
  for (auto [at2, at4, v] : {std::tuple{t.weightDecimal, f.weightDecimal, 7}, {t.intensityUpper, f.intensityUpper, 9},
                             {t.distance, f.distance, 0x12}, {t.distance + 1, f.distance + 1, 0x34},
                             {t.weightPound + 1, f.weightPound + 1, 1}}) {
    two[at2] = static_cast<std::uint8_t>(v);
    four[at4] = static_cast<std::uint8_t>(v);
  }
  // The same two values, 3 and 10, packed into one byte here and one to a byte in the four-block
  // form below.
  two[day::kValues] = 0x3A;
  four[day::kValueRuns[0]] = 3;
  four[day::kValueRuns[0] + 1] = 10;
  const DayFields a = ReadDay(two, DayForm::TwoBlock), b = ReadDay(four, DayForm::FourBlock);
  EXPECT_EQ(a.weightDecimal, 7);
  EXPECT_EQ(a.distance, 1234);
  EXPECT_EQ(a.weightPound, 256);
  for (const DayFields* d : {&a, &b}) {
    EXPECT_EQ(d->weightDecimal, 7);
    EXPECT_EQ(d->intensityUpper, 9);
    EXPECT_EQ(d->distance, 1234);
    EXPECT_EQ(d->weightPound, 256);
    EXPECT_EQ(d->values[0], 3);
    EXPECT_EQ(d->values[1], 10);
  }
}

}  // namespace
