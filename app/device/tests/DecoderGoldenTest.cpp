// The decoders against the hand-written byte listings of each layout.
#include <gtest/gtest.h>

#include "DeviceFixtures.h"
#include "device/DXCommon.h"

namespace {

DxDateTime At(int y, int mo, int d, int h = 0, int mi = 0) { return DxDateTime::FromParts(y, mo, d, h, mi); }
// A time without a date has day 0 and counts seconds from midnight: Clock(9, 30) is 9 * 3600 + 30
// * 60 = 34200.
DxDateTime Clock(int h, int mi) { return DxDateTime{0, h * 3600 + mi * 60}; }

// DX_SetKind changes state that outlives a test, and the Vero decoders depend on it. The reset
// after each test keeps one test's kind from deciding what the next one decodes.
class DecoderGolden : public ::testing::Test {
 protected:
  void TearDown() override { DX_ResetStateForTests(); }
};

TEST_F(DecoderGolden, ManagementKR) {
  // The fixture is changed before decoding so that a byte the KR decoder should ignore would show
  // up in the fields checked below.
  auto bytes = DeviceFixture("manage-kr.hex");
  bytes[0] = '9';    // the KR record keeps "12820" whatever the device holds
  bytes[59] = 7;     // VERO-only bytes are not read by the KR decoder
  bytes[967] = 1;
  bytes[969] = 1;
  DX_SetKind(DXKIND_KR);
  FlashManageRecord r;
  ASSERT_EQ(FlashManage_ConvertByteArray2Struct(bytes, r), 0);
  EXPECT_EQ(r.VersionText, "12820");
  EXPECT_EQ(r.VersionNo, 60);
  EXPECT_EQ(r.ErrorCode, 0);
  EXPECT_EQ(r.CPUNo, "AB1234");
  EXPECT_EQ(r.DeviceID, 123456);
  EXPECT_EQ(r.bcDate, At(2016, 8, 25));
  EXPECT_EQ(r.bcTime, Clock(9, 30));
  EXPECT_EQ(r.Gender, 1);
  EXPECT_EQ(r.Age, 42);
  EXPECT_EQ(r.Height, 165);
  EXPECT_EQ(r.Weight, 60);
  EXPECT_EQ(r.TargetActivityCal, 300);
  EXPECT_EQ(r.GroupNo, 5);
  EXPECT_EQ(r.KeyLock, 0);
  EXPECT_EQ(r.FixedDisplayItem, 2);
  EXPECT_EQ(r.MemorySetting, 1);
  EXPECT_EQ(r.MemoryDays, 240);
  EXPECT_EQ(r.StandbySetting, 0);
  EXPECT_EQ(r.ConsciousIntensitySetting, 3);
  EXPECT_EQ(r.ConsciousDurationSetting, 30);
  EXPECT_EQ(r.IntensityThreshold, 4);
  EXPECT_EQ(r.PageStart, 42);
  EXPECT_EQ(r.PageEnd, 240);
  EXPECT_EQ(r.PageNow, 5);
  EXPECT_EQ(r.bcCurrentDate, At(2016, 9, 1));
  EXPECT_EQ(r.bcCurrentTime, Clock(18, 45));
  EXPECT_EQ(r.BatteryLow, 1);
  EXPECT_EQ(r.bcMeasureStart, At(2016, 7, 20, 8, 15));
  EXPECT_EQ(r.UnitFlag, 0);
  EXPECT_EQ(r.WeightPound, 132);
  EXPECT_EQ(r.WeightDecimal, 0);
  EXPECT_EQ(r.RecordedFlags[0], 1);
  EXPECT_EQ(r.RecordedFlags[1], 1);
  EXPECT_EQ(r.RecordedFlags[2], 0);
  // The flag byte is kept as it is, not reduced to 0 or 1, so 255 must come through unchanged.
  EXPECT_EQ(r.RecordedFlags[41], 255);
  EXPECT_EQ(r.RecordedFlags[899], 1);
  EXPECT_EQ(r.LogicSelect, 0);
  EXPECT_EQ(r.DailyWeightSelect, 0);
}

// The Vero decoder takes the kind from the stored state, not from its arguments. Decoding one
// listing under two kinds therefore isolates the fields that depend on the kind.
TEST_F(DecoderGolden, ManagementTQAndTheSameBytesAsVeroNormal) {
  const auto bytes = DeviceFixture("manage-tq.hex");
  DX_SetKind(DXKIND_VERO_TQ);
  FlashManageRecord r;
  ASSERT_EQ(FlashManage_ConvertByteArray2Struct_Vero(bytes, r), 0);
  EXPECT_EQ(r.VersionText, "zn200");
  EXPECT_EQ(r.VersionNo, 3);
  EXPECT_EQ(r.ErrorCode, 2);
  EXPECT_EQ(r.CPUNo, "Z98765");
  // The device ID is signed, so a negative value must survive decoding.
  EXPECT_EQ(r.DeviceID, -1);
  EXPECT_EQ(r.bcDate, At(2017, 1, 2));
  EXPECT_EQ(r.bcTime, Clock(23, 59));
  EXPECT_EQ(r.Gender, 0);
  EXPECT_EQ(r.Age, 30);
  EXPECT_EQ(r.Height, 180);
  EXPECT_EQ(r.Weight, 75);
  EXPECT_EQ(r.TargetActivityCal, 400);
  EXPECT_EQ(r.GroupNo, 4660);
  EXPECT_EQ(r.KeyLock, 1);
  EXPECT_EQ(r.MemorySetting, 0);
  EXPECT_EQ(r.MemoryDays, 120);
  EXPECT_EQ(r.StandbySetting, 1);
  EXPECT_EQ(r.ConsciousIntensitySetting, 5);
  EXPECT_EQ(r.ConsciousDurationSetting, 10);
  EXPECT_EQ(r.IntensityThreshold, 6);
  EXPECT_EQ(r.PageStart, 1);
  EXPECT_EQ(r.PageEnd, 10);
  EXPECT_EQ(r.PageNow, 10);
  EXPECT_EQ(r.bcCurrentDate, At(1999, 12, 31));
  EXPECT_EQ(r.bcCurrentTime, Clock(7, 5));
  EXPECT_EQ(r.bcMeasureStart, At(2017, 1, 1));
  EXPECT_EQ(r.UnitFlag, 1);
  EXPECT_EQ(r.WeightPound, 165);
  EXPECT_EQ(r.WeightDecimal, 5);
  // The ten set flags agree with PageStart 1 and PageEnd 10 when page n has flag n - 1; the flag
  // after them is clear.
  for (int n = 0; n < 10; ++n) EXPECT_EQ(r.RecordedFlags[n], 1);
  EXPECT_EQ(r.RecordedFlags[10], 0);
  EXPECT_EQ(r.IntensityLower, 4);
  EXPECT_EQ(r.IntensityUpper, 9);
  EXPECT_EQ(r.TargetTime, 60);
  EXPECT_EQ(r.Pace, 75);
  EXPECT_EQ(r.TargetStep, 10000);
  EXPECT_EQ(r.DisplayItem, 2);
  EXPECT_EQ(r.LogicSelect, 0);
  EXPECT_EQ(r.TargetSelect, 1);
  EXPECT_EQ(r.DailyWeightSelect, 1);
  EXPECT_EQ(r.bcDailyWeightTime, Clock(7, 30));

  DX_SetKind(DXKIND_VERO_NORMAL);
  FlashManageRecord normal;
  ASSERT_EQ(FlashManage_ConvertByteArray2Struct_Vero(bytes, normal), 0);
  EXPECT_EQ(normal.DailyWeightSelect, 0);
  // The field keeps its default value and not kDxInvalidTime, because for this kind the time is
  // not decoded at all.
  EXPECT_EQ(normal.bcDailyWeightTime, DxDateTime{});
  // Copying over the two fields that differ lets one whole-record comparison prove that every
  // other field decoded the same under both kinds. A new field that depends on the kind must be
  // copied here too.
  normal.DailyWeightSelect = r.DailyWeightSelect;
  normal.bcDailyWeightTime = r.bcDailyWeightTime;
  EXPECT_EQ(normal, r);
}

TEST_F(DecoderGolden, DayKR) {
  auto bytes = DeviceFixture("day-kr.hex");
  bytes[480] = 9;  // VERO-only bytes are not read by the KR decoder
  bytes[487] = 0x12;
  // Zero padding makes the buffer 992 bytes long, so the decoder also has to cope with bytes that
  // follow the record.
  bytes.resize(992, 0);
  FlashDataRecord r;
  ASSERT_EQ(FlashData_ConvertByteArray2Struct(bytes, r), 0);
  EXPECT_EQ(r.VersionNo, 60);
  EXPECT_EQ(r.DeviceID, 123456);
  EXPECT_EQ(r.CPUNo, "AB1234");
  EXPECT_EQ(r.SentFlag, 1);
  EXPECT_EQ(r.SettingChanged, 0);
  EXPECT_EQ(r.BatteryReplaced, 1);
  EXPECT_EQ(r.ClearKey, 0);
  EXPECT_EQ(r.RecordTime, 1440);
  EXPECT_EQ(r.bcDate, At(2016, 8, 25));
  // The number agrees with counting Monday as 1: 25 August 2016 was a Thursday, and the Mondays in
  // the other day records give 1.
  EXPECT_EQ(r.WeekDay, 4);
  EXPECT_EQ(r.Gender, 1);
  EXPECT_EQ(r.Age, 42);
  EXPECT_EQ(r.Height, 165);
  EXPECT_EQ(r.Weight, 60);
  EXPECT_EQ(r.TargetActivityCal, 300);
  EXPECT_EQ(r.GroupNo, 5);
  EXPECT_EQ(r.TotalCal, 1800);
  EXPECT_EQ(r.ActivityCal, 250);
  EXPECT_EQ(r.StepCount, 12345);
  EXPECT_EQ(r.ActivityLevel, (std::array<std::int32_t, 10>{20000, 800, 300, 200, 150, 100, 30, 15, 4, 1}));
  EXPECT_EQ(r.MicroActivity, 1000);
  EXPECT_EQ(r.ConsciousIntensity, 3);
  EXPECT_EQ(r.ConsciousDuration, 30);
  EXPECT_EQ(r.ConsciousCount, 2);
  EXPECT_EQ(r.LowBatteryDays, 2);
  // An unused event slot decodes to kDxInvalidTime and not to midnight, which would be a real
  // time. Slots may have gaps: the fifth is set although the third and fourth are not.
  const DxDateTime events[10] = {Clock(7, 15),    Clock(12, 30),   kDxInvalidTime, kDxInvalidTime,
                                 Clock(23, 59),   kDxInvalidTime,  kDxInvalidTime, kDxInvalidTime,
                                 kDxInvalidTime,  kDxInvalidTime};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(r.bcEvent[k], events[k]) << "event " << k + 1;
  const std::uint8_t first[] = {3, 11, 0, 1, 10, 0, 15, 15};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r.LevelKR[i], first[i]) << i;
  EXPECT_EQ(r.LevelKR[8], 0);
  // Both ends of the array are checked with unequal neighbours, here 1 and 2, so a shift by one or
  // a swapped pair would be noticed.
  EXPECT_EQ(r.LevelKR[718], 1);
  EXPECT_EQ(r.LevelKR[719], 2);
  // Each decoder fills the level array of its own layout; the arrays checked for the other layouts
  // stay zero.
  EXPECT_EQ(r.LevelVero, DayValues{});
  EXPECT_EQ(r.UnitFlag, 1);
  EXPECT_EQ(r.WeightPound, 132);
  EXPECT_EQ(r.WeightDecimal, 0);
  EXPECT_EQ(r.Distance, 0);
}

// Holds the expectations common to the three kinds that decode this listing. Exercise and the
// daily weight fields are left to the caller because their results depend on the kind.
void ExpectTqDay(const FlashDataRecord& r) {
  EXPECT_EQ(r.VersionNo, 5);
  EXPECT_EQ(r.DeviceID, 123456789);
  EXPECT_EQ(r.CPUNo, "Z98765");
  EXPECT_EQ(r.SentFlag, 0);
  EXPECT_EQ(r.SettingChanged, 1);
  EXPECT_EQ(r.BatteryReplaced, 0);
  EXPECT_EQ(r.ClearKey, 1);
  EXPECT_EQ(r.RecordTime, 60);
  EXPECT_EQ(r.bcDate, At(2017, 1, 2));
  EXPECT_EQ(r.WeekDay, 1);
  EXPECT_EQ(r.Age, 30);
  EXPECT_EQ(r.Height, 180);
  EXPECT_EQ(r.Weight, 75);
  EXPECT_EQ(r.TargetActivityCal, 400);
  EXPECT_EQ(r.GroupNo, 4660);
  EXPECT_EQ(r.TotalCal, 10000);
  // This is the largest unsigned 16-bit value; read as signed 16-bit it would turn into -1.
  EXPECT_EQ(r.ActivityCal, 65535);
  EXPECT_EQ(r.StepCount, 999999);
  EXPECT_EQ(r.ActivityLevel, (std::array<std::int32_t, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(r.bcEvent[0], Clock(6, 0));
  EXPECT_EQ(r.bcEvent[9], kDxInvalidTime);
  const std::uint8_t first[] = {2, 1, 4, 3, 6, 5, 8, 7, 10, 9};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(r.LevelVero[i], first[i]) << i;
  EXPECT_EQ(r.LevelKR, DayValues{});
  EXPECT_EQ(r.WeightDecimal, 5);
  EXPECT_EQ(r.TargetSelect, 1);
  EXPECT_EQ(r.IntensityLower, 4);
  EXPECT_EQ(r.IntensityUpper, 9);
  EXPECT_EQ(r.TargetTime, 60);
  EXPECT_EQ(r.AccumulationTime, 90);
  EXPECT_EQ(r.Distance, 123);
  EXPECT_EQ(r.LogicSelect, 0);
  EXPECT_EQ(r.Pace, 75);
  EXPECT_EQ(r.TargetStep, 10000);
  EXPECT_EQ(r.UnitFlag, 0);
  EXPECT_EQ(r.WeightPound, 165);
}

TEST_F(DecoderGolden, DayTQAndZNReadTheDailyWeightFieldsVeroNormalDoesNot) {
  const auto bytes = DeviceFixture("day-tq.hex");
  for (const char* kind : {DXKIND_VERO_TQ, DXKIND_VERO_ZN}) {
    DX_SetKind(kind);
    // A new record for each kind keeps values decoded in one pass from satisfying the checks of
    // the next.
    FlashDataRecord r;
    ASSERT_EQ(FlashData_ConvertByteArray2Struct_Vero(bytes, r), 0);
    ExpectTqDay(r);
    EXPECT_EQ(r.Exercise, 123) << kind;
    EXPECT_EQ(r.DailyWeightSelect, 1);
    EXPECT_EQ(r.bcDailyWeightTime, Clock(7, 30));
  }
  DX_SetKind(DXKIND_VERO_NORMAL);
  FlashDataRecord r;
  ASSERT_EQ(FlashData_ConvertByteArray2Struct_Vero(bytes, r), 0);
  ExpectTqDay(r);
  // The same bytes gave 123 above, so the zero shows that the field was skipped and not that the
  // listing lacks a value.
  EXPECT_EQ(r.Exercise, 0);
  EXPECT_EQ(r.DailyWeightSelect, 0);
  EXPECT_EQ(r.bcDailyWeightTime, DxDateTime{});
}

TEST_F(DecoderGolden, DayMets) {
  auto bytes = DeviceFixture("day-mets.hex");
  // Bytes that the METs layout does not read.
  for (int at = 100; at < 248; ++at) bytes[at] = 0x77;
  // These are the first and last bytes of three gaps of eight bytes, 488 to 495, 736 to 743 and
  // 984 to 991, each at the end of a 248-byte block. The filler 0x66 would appear as 102 if the
  // decoder ran into a gap.
  for (int at : {488, 495, 736, 743, 984, 991}) bytes[at] = 0x66;
  FlashDataRecord r;
  ASSERT_EQ(FlashData_ConvertByteArray2Struct_METS(bytes, r), 0);
  EXPECT_EQ(r.VersionNo, 7);
  EXPECT_EQ(r.DeviceID, 1);
  EXPECT_EQ(r.CPUNo, "METS01");
  EXPECT_EQ(r.RecordTime, 1440);
  EXPECT_EQ(r.bcDate, At(2016, 2, 29));
  EXPECT_EQ(r.WeekDay, 1);
  EXPECT_EQ(r.Gender, 1);
  EXPECT_EQ(r.Age, 40);
  EXPECT_EQ(r.Height, 155);
  EXPECT_EQ(r.Weight, 55);
  EXPECT_EQ(r.TargetActivityCal, 200);
  EXPECT_EQ(r.GroupNo, 1);
  EXPECT_EQ(r.TotalCal, 1500);
  EXPECT_EQ(r.ActivityCal, 150);
  EXPECT_EQ(r.StepCount, 8000);
  EXPECT_EQ(r.ActivityLevel[0], 12000);
  EXPECT_EQ(r.MicroActivity, 300);
  EXPECT_EQ(r.bcEvent[0], Clock(8, 0));
  EXPECT_EQ(r.TargetSelect, 1);
  EXPECT_EQ(r.IntensityLower, 3);
  EXPECT_EQ(r.IntensityUpper, 8);
  EXPECT_EQ(r.TargetTime, 60);
  EXPECT_EQ(r.AccumulationTime, 45);
  EXPECT_EQ(r.Distance, 45);
  EXPECT_EQ(r.LogicSelect, 1);
  EXPECT_EQ(r.Pace, 70);
  EXPECT_EQ(r.TargetStep, 8000);
  EXPECT_EQ(r.UnitFlag, 0);
  EXPECT_EQ(r.WeightPound, 160);
  EXPECT_EQ(r.WeightDecimal, 2);
  const std::uint8_t first[] = {0, 10, 35, 90, 91, 255};
  // METs values use the full byte range, so 255 passes through without being clamped.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.LevelMets[i], first[i]) << i;
  EXPECT_EQ(r.LevelMets[6], 0);
  // The values lie 240 to a block, so indices 239 and 240, like 479 and 480, stand on either side
  // of a gap. Index 239 comes from byte 487, but index 240 comes from byte 496 and not from 488.
  EXPECT_EQ(r.LevelMets[239], 17);
  EXPECT_EQ(r.LevelMets[240], 42);
  EXPECT_EQ(r.LevelMets[479], 43);
  EXPECT_EQ(r.LevelMets[480], 44);
  EXPECT_EQ(r.LevelMets[719], 45);
  EXPECT_EQ(r.LevelVero, DayValues{});
  EXPECT_EQ(r.Exercise, 0);
}

TEST_F(DecoderGolden, ShortBuffersGiveTheRunTimeErrorAndNoReadOutside) {
  const auto mets = DeviceFixture("day-mets.hex");
  const auto day = DeviceFixture("day-kr.hex");
  const auto manage = DeviceFixture("manage-tq.hex");
  // The two cases around the daily weight fields need this kind, since under DXKIND_VERO_NORMAL
  // those bytes are not decoded and the shorter buffer would not be noticed there.
  DX_SetKind(DXKIND_VERO_TQ);
  FlashDataRecord d;
  FlashManageRecord m;
  // The decoders return the error number and do not let an exception out. The last METs value is
  // at index 983, so 983 bytes are exactly one too few.
  EXPECT_EQ(FlashData_ConvertByteArray2Struct_METS(ByteSpan(mets).first(983), d), kDxErrSubscriptOutOfRange);
  EXPECT_EQ(FlashData_ConvertByteArray2Struct(ByteSpan(day).first(495), d), kDxErrSubscriptOutOfRange);
  EXPECT_EQ(FlashData_ConvertByteArray2Struct_Vero(ByteSpan(day).first(10), d), kDxErrSubscriptOutOfRange);
  EXPECT_EQ(FlashManage_ConvertByteArray2Struct_Vero(ByteSpan(manage).first(969), m), kDxErrSubscriptOutOfRange);
  // A time cut short is an invalid time, not a failure.
  EXPECT_EQ(FlashManage_ConvertByteArray2Struct_Vero(ByteSpan(manage).first(971), m), 0);
  // A time takes two bytes and the buffer ends after the first, so the time conversion gives its
  // marker while the decoder still returns 0.
  EXPECT_EQ(m.bcDailyWeightTime, kDxInvalidTime);
  EXPECT_EQ(FlashManage_ConvertByteArray2Struct(ByteSpan(manage).first(959), m), kDxErrSubscriptOutOfRange);
  EXPECT_EQ(FlashManage_ConvertByteArray2Struct(ByteSpan(manage).first(960), m), 0);  // KR stops at 959
  EXPECT_EQ(FlashData_ConvertByteArray2Struct(ByteSpan(day).first(0), d), kDxErrSubscriptOutOfRange);
}

}  // namespace
