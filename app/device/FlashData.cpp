// Decoders of one day slot: the 496-byte record (KR, VERO normal, TQ, ZN)
// and the 992-byte record of the METs logic.
#include "device/FlashData.h"

#include "device/DXCommon.h"

namespace {

enum : std::size_t {
  kVersionNo = 0,
  kDeviceId = 1,
  kCpuNo = 5,
  kSentFlag = 11,
  kRecordTime = 15,
  kDate = 17,
  kWeekDay = 21,
  kTargetActivityCal = 26,
  kGroupNo = 28,
  kTotalCal = 30,
  kActivityCal = 32,
  kStepCount = 34,
  kActivityLevel = 37,
  kMicroActivity = 57,
  kConscious = 59,
  kLowBatteryDays = 62,
  kEvent = 64,
  kHalfByteValues = 84,  // 360 bytes, two values each
  kExercise = 475,
  kDailyWeightSelect = 477,
  kDailyWeightTime = 478,
  kUnitFlag = 493,
  kWeightPound = 494,
};

// Where the VERO settings of the day lie: at the end of the 496-byte record,
// right after the common part in the METs record.
struct VeroPlaces {
  std::size_t weightDecimal, targetSelect, intensityLower, intensityUpper, targetTime, accumulationTime, distance,
      logicSelect, pace, targetStep, unitFlag, weightPound;
};
constexpr VeroPlaces kVero496{480, 481, 482, 483, 484, 485, 487, 489, 490, 491, 493, 494};
constexpr VeroPlaces kVeroMets{99, 84, 85, 86, 87, 88, 90, 92, 93, 94, 96, 97};

// Three runs of 240 whole-byte values, one per block 1 to 3.
constexpr std::size_t kMetsRuns[3] = {248, 496, 744};
constexpr std::size_t kMetsRunLength = 240;

std::uint8_t Byte(ByteSpan bytes, std::size_t i) { return DataConvert_ByteAt(bytes, i); }

void DecodeCommon(ByteSpan bytes, FlashDataRecord& r) {
  r.VersionNo = Byte(bytes, kVersionNo);
  r.DeviceID = DataConvert_ByteArray2Long(bytes, kDeviceId);
  r.CPUNo = DataConvert_ByteArray2String(bytes, kCpuNo, 6);
  r.SentFlag = Byte(bytes, kSentFlag);
  r.SettingChanged = Byte(bytes, kSentFlag + 1);
  r.BatteryReplaced = Byte(bytes, kSentFlag + 2);
  r.ClearKey = Byte(bytes, kSentFlag + 3);
  r.RecordTime = DataConvert_ByteArray2Word(bytes, kRecordTime);
  r.bcDate = DataConvert_BCD2Date(bytes, kDate);
  std::uint8_t* const persons[] = {&r.WeekDay, &r.Gender, &r.Age, &r.Height, &r.Weight};
  for (std::size_t k = 0; k < 5; ++k) *persons[k] = Byte(bytes, kWeekDay + k);
  r.TargetActivityCal = DataConvert_ByteArray2Word(bytes, kTargetActivityCal);
  r.GroupNo = DataConvert_ByteArray2Word(bytes, kGroupNo);
  r.TotalCal = DataConvert_ByteArray2Word(bytes, kTotalCal);
  r.ActivityCal = DataConvert_ByteArray2Word(bytes, kActivityCal);
  r.StepCount = DataConvert_BCD2Long(bytes, kStepCount);
  for (std::size_t k = 0; k < kActivityLevelCount; ++k)
    r.ActivityLevel[k] = DataConvert_ByteArray2Word(bytes, kActivityLevel + 2 * k);
  r.MicroActivity = DataConvert_ByteArray2Word(bytes, kMicroActivity);
  r.ConsciousIntensity = Byte(bytes, kConscious);
  r.ConsciousDuration = Byte(bytes, kConscious + 1);
  r.ConsciousCount = Byte(bytes, kConscious + 2);
  r.LowBatteryDays = DataConvert_ByteArray2Word(bytes, kLowBatteryDays);
  for (std::size_t k = 0; k < kEventCount; ++k) r.bcEvent[k] = DataConvert_BCD2Time(bytes, kEvent + 2 * k);
}

void DecodeVeroFields(ByteSpan bytes, const VeroPlaces& at, FlashDataRecord& r) {
  r.WeightDecimal = Byte(bytes, at.weightDecimal);
  r.TargetSelect = Byte(bytes, at.targetSelect);
  r.IntensityLower = Byte(bytes, at.intensityLower);
  r.IntensityUpper = Byte(bytes, at.intensityUpper);
  r.TargetTime = Byte(bytes, at.targetTime);
  r.AccumulationTime = DataConvert_ByteArray2Word(bytes, at.accumulationTime);
  r.Distance = DataConvert_BCD2Int(bytes, at.distance);
  r.LogicSelect = Byte(bytes, at.logicSelect);
  r.Pace = Byte(bytes, at.pace);
  r.TargetStep = DataConvert_ByteArray2Word(bytes, at.targetStep);
  r.UnitFlag = Byte(bytes, at.unitFlag);
  r.WeightPound = DataConvert_ByteArray2Word(bytes, at.weightPound);
}

// Two values per byte, the high half first.
void DecodeHalfBytes(ByteSpan bytes, DayValues& values) {
  for (std::size_t j = 0; j < kDayValueCount / 2; ++j) {
    const std::uint8_t b = Byte(bytes, kHalfByteValues + j);
    values[2 * j] = b / 16;
    values[2 * j + 1] = b % 16;
  }
}

}  // namespace

std::int32_t FlashData_ConvertByteArray2Struct(ByteSpan bytes, FlashDataRecord& record) {
  return DataConvert_Trap([&] {
    DecodeCommon(bytes, record);
    DecodeHalfBytes(bytes, record.LevelKR);
    record.UnitFlag = Byte(bytes, kUnitFlag);
    record.WeightPound = DataConvert_ByteArray2Word(bytes, kWeightPound);
  });
}

std::int32_t FlashData_ConvertByteArray2Struct_Vero(ByteSpan bytes, FlashDataRecord& record) {
  return DataConvert_Trap([&] {
    DecodeCommon(bytes, record);
    DecodeHalfBytes(bytes, record.LevelVero);
    const std::string kind = DX_GetKind();
    if (kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ) {
      record.Exercise = DataConvert_ByteArray2Word(bytes, kExercise);
      record.DailyWeightSelect = Byte(bytes, kDailyWeightSelect);
      record.bcDailyWeightTime = DataConvert_BCD2Time(bytes, kDailyWeightTime);
    }
    DecodeVeroFields(bytes, kVero496, record);
  });
}

std::int32_t FlashData_ConvertByteArray2Struct_METS(ByteSpan bytes, FlashDataRecord& record) {
  return DataConvert_Trap([&] {
    DecodeCommon(bytes, record);
    for (std::size_t run = 0; run < 3; ++run)
      for (std::size_t i = 0; i < kMetsRunLength; ++i)
        record.LevelMets[run * kMetsRunLength + i] = Byte(bytes, kMetsRuns[run] + i);
    DecodeVeroFields(bytes, kVeroMets, record);
  });
}
