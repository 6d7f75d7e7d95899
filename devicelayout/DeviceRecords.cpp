/*
 * Decodes raw device bytes into the field structs, taking each offset from the layout table.
 * ReadManage, ReadVeroManage and ReadDay first demand their whole length with Need, and the
 * single-byte reads after that index without a check of their own. ReadDay hands the parts that
 * differ by form to two helpers, which rely on the check it has already made. Nothing here judges
 * whether a value is plausible.
 */
#include "DeviceRecords.h"

#include <algorithm>

namespace dxlayout {
namespace {

// N is deduced from the destination, so the array's declared size decides how many bytes are
// copied. Changing a field's length constant changes the read with it.
template <std::size_t N>
void CopyBytes(Bytes bytes, std::size_t index, std::array<std::uint8_t, N>& to) {
  Need(bytes, index, N);
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(index), N, to.begin());
}

// Fills all 720 values from either form. It has no length check, so ReadDay must call Need for the
// same form first.
void ReadValues(Bytes bytes, DayForm form, DayFields& d) {
  if (form == DayForm::FourBlock) {
    // The last eight bytes of each block are no values and are skipped: run 0 ends at byte 487,
    // and run 1 starts at 496 and fills values[240] onwards.
    for (std::size_t run = 0; run < 3; ++run)
      for (std::size_t i = 0; i < day::kValueRunLength; ++i)
        d.values[run * day::kValueRunLength + i] = bytes[day::kValueRuns[run] + i];
    return;
  }
  // One byte yields two neighbouring values: 0x3A at byte 84 gives values[0] = 3 and values[1] =
  // 10.
  for (std::size_t j = 0; j < day::kValueCount / 2; ++j) {
    const std::uint8_t b = bytes[day::kValues + j];
    d.values[2 * j] = b / 16;
    d.values[2 * j + 1] = b % 16;
  }
}

// The caller picks the places by form, so one body serves both. Distance is BCD, the other
// two-byte settings are binary.
void ReadDaySettings(Bytes bytes, const day::SettingPlaces& at, DayFields& d) {
  d.weightDecimal = bytes[at.weightDecimal];
  d.targetSelect = bytes[at.targetSelect];
  d.intensityLower = bytes[at.intensityLower];
  d.intensityUpper = bytes[at.intensityUpper];
  d.targetTime = bytes[at.targetTime];
  d.activityTime = Le16(bytes, at.activityTime);
  d.distance = Bcd4(bytes, at.distance);
  d.measurementMode = bytes[at.measurementMode];
  d.pace = bytes[at.pace];
  d.targetStep = Le16(bytes, at.targetStep);
  d.unitFlag = bytes[at.unitFlag];
  d.weightPound = Le16(bytes, at.weightPound);
}

}  // namespace

ManageFields ReadManage(Bytes bytes) {
  using namespace manage;
  Need(bytes, 0, kCommonBytes);
  ManageFields m;
  CopyBytes(bytes, kModelCode, m.modelCode);
  m.versionNo = bytes[kVersionNo];
  m.errorCode = bytes[kErrorCode];
  CopyBytes(bytes, kCpuNo, m.cpuNo);
  m.deviceId = Le32(bytes, kDeviceId);
  CopyBytes(bytes, kPerson, m.person);
  m.targetActivityCal = Le16(bytes, kTargetActivityCal);
  m.groupNo = Le16(bytes, kGroupNo);
  CopyBytes(bytes, kSettings, m.settings);
  m.pageStart = Le16(bytes, kPageStart);
  m.pageEnd = Le16(bytes, kPageEnd);
  m.pageNow = Le16(bytes, kPageNow);
  m.batteryLow = bytes[kBatteryLow];
  m.unitFlag = bytes[kUnitFlag];
  m.weightPound = Le16(bytes, kWeightPound);
  m.weightDecimal = bytes[kWeightDecimal];
  // Slots count from 1, so the first flag is at byte 60 and lands in slotFlags[0]; byte 59 itself
  // is the weight decimal read above.
  CopyBytes(bytes, kSlotFlagBase + 1, m.slotFlags);
  return m;
}

VeroManageFields ReadVeroManage(Bytes bytes) {
  using namespace manage;
  // 969 bytes, nine more than ReadManage needs. The model code is not looked at here, so the
  // caller must know the family.
  Need(bytes, 0, kVeroBytes);
  VeroManageFields v;
  v.intensityLower = bytes[kIntensityLower];
  v.intensityUpper = bytes[kIntensityLower + 1];
  v.targetTime = bytes[kIntensityLower + 2];
  v.pace = bytes[kIntensityLower + 3];
  v.targetStep = Le16(bytes, kTargetStep);
  v.displayItem = bytes[kDisplayItem];
  v.logicSelect = bytes[kLogicSelect];
  v.targetSelect = bytes[kTargetSelect];
  return v;
}

DayFields ReadDay(Bytes bytes, DayForm form) {
  using namespace day;
  // 496 bytes for the two-block form, 984 of the 992 for the four-block form.
  Need(bytes, 0, ReadBytes(form));
  DayFields d;
  d.versionNo = bytes[kVersionNo];
  d.deviceId = Le32(bytes, kDeviceId);
  CopyBytes(bytes, kCpuNo, d.cpuNo);
  CopyBytes(bytes, kFlags, d.flags);
  d.recordTime = Le16(bytes, kRecordTime);
  d.date = ReadBcdDate(bytes, kDate);
  d.weekday = bytes[kPerson];
  d.gender = bytes[kPerson + 1];
  d.age = bytes[kPerson + 2];
  d.heightCm = bytes[kPerson + 3];
  d.weightKg = bytes[kPerson + 4];
  d.targetActivityCal = Le16(bytes, kTargetActivityCal);
  d.groupNo = Le16(bytes, kGroupNo);
  d.totalCal = Le16(bytes, kTotalCal);
  d.activityCal = Le16(bytes, kActivityCal);
  d.steps = Bcd6(bytes, kSteps);
  for (std::size_t k = 0; k < kLevelCount; ++k) d.activityLevel[k] = Le16(bytes, kActivityLevel + 2 * k);
  d.microActivity = Le16(bytes, kMicroActivity);
  CopyBytes(bytes, kConscious, d.conscious);
  d.lowBatteryDays = Le16(bytes, kLowBatteryDays);
  // Ten times of two bytes each fill bytes 64 to 83, right up to where the two-block values begin.
  for (std::size_t k = 0; k < kEventCount; ++k) d.events[k] = ReadBcdTime(bytes, kEvent + 2 * k);
  ReadValues(bytes, form, d);
  d.exercise = Le16(bytes, kExercise);
  d.dailyWeightSelect = bytes[kDailyWeightSelect];
  d.dailyWeightTime = ReadBcdTime(bytes, kDailyWeightTime);
  ReadDaySettings(bytes, Settings(form), d);
  return d;
}

}  // namespace dxlayout
