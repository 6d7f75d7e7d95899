// Decoders of one day slot: the 496-byte record (KR, VERO normal, TQ, ZN)
// and the 992-byte record of the METs logic. The fields come from the
// shared day layout; here they become the program's record.
#include "device/FlashData.h"

#include "DeviceRecords.h"
#include "records/DxKinds.h"

namespace {

using dxlayout::DayFields;
using dxlayout::DayForm;

// Runs inside each decoder's trap. The assignments go in order, so a conversion that throws leaves
// the later fields as they were.
void FillCommon(const DayFields& f, FlashDataRecord& r) {
  r.VersionNo = f.versionNo;
  r.DeviceID = static_cast<std::int32_t>(f.deviceId);
  r.CPUNo = DataConvert_ByteArray2String(f.cpuNo, 0, f.cpuNo.size());
  // Only the position in the array tells these four flags apart, and the same holds for the three
  // conscious values below.
  r.SentFlag = f.flags[0];
  r.SettingChanged = f.flags[1];
  r.BatteryReplaced = f.flags[2];
  r.ClearKey = f.flags[3];
  r.RecordTime = f.recordTime;
  r.bcDate = DataConvert_DateOf(f.date);
  r.WeekDay = f.weekday;
  r.Gender = f.gender;
  r.Age = f.age;
  r.Height = f.heightCm;
  r.Weight = f.weightKg;
  r.TargetActivityCal = f.targetActivityCal;
  r.GroupNo = f.groupNo;
  r.TotalCal = f.totalCal;
  r.ActivityCal = f.activityCal;
  r.StepCount = f.steps;
  for (std::size_t k = 0; k < kActivityLevelCount; ++k) r.ActivityLevel[k] = f.activityLevel[k];
  r.MicroActivity = f.microActivity;
  r.ConsciousIntensity = f.conscious[0];
  r.ConsciousDuration = f.conscious[1];
  r.ConsciousCount = f.conscious[2];
  r.LowBatteryDays = f.lowBatteryDays;
  for (std::size_t k = 0; k < kEventCount; ++k) r.bcEvent[k] = DataConvert_TimeOf(f.events[k]);
}

void FillVeroSettings(const DayFields& f, FlashDataRecord& r) {
  r.WeightDecimal = f.weightDecimal;
  r.TargetSelect = f.targetSelect;
  r.IntensityLower = f.intensityLower;
  r.IntensityUpper = f.intensityUpper;
  r.TargetTime = f.targetTime;
  // The layout and the record use different names here: activityTime becomes AccumulationTime, and
  // measurementMode becomes LogicSelect.
  r.AccumulationTime = f.activityTime;
  r.Distance = f.distance;
  r.LogicSelect = f.measurementMode;
  r.Pace = f.pace;
  r.TargetStep = f.targetStep;
  r.UnitFlag = f.unitFlag;
  r.WeightPound = f.weightPound;
}

}  // namespace

std::int32_t FlashData_ConvertByteArray2Struct(ByteSpan bytes, FlashDataRecord& record) {
  return DataConvert_Trap([&] {
    // The slot is read before the first assignment, so a failure here leaves the record untouched.
    const DayFields f = dxlayout::ReadDay(bytes, DayForm::TwoBlock);
    FillCommon(f, record);
    record.LevelKR = f.values;
    // KR shares only these two fields with FillVeroSettings; the other VERO settings keep their
    // former values.
    record.UnitFlag = f.unitFlag;
    record.WeightPound = f.weightPound;
  });
}

std::int32_t FlashData_ConvertByteArray2Struct_Vero(ByteSpan bytes, const std::string& kind, FlashDataRecord& record) {
  return DataConvert_Trap([&] {
    const DayFields f = dxlayout::ReadDay(bytes, DayForm::TwoBlock);
    FillCommon(f, record);
    record.LevelVero = f.values;
    // The kind matters only for these three fields and is not checked: any other kind is decoded
    // like a normal VERO.
    if (kind == DXKIND_VERO_ZN || kind == DXKIND_VERO_TQ) {
      record.Exercise = f.exercise;
      record.DailyWeightSelect = f.dailyWeightSelect;
      record.bcDailyWeightTime = DataConvert_TimeOf(f.dailyWeightTime);
    }
    FillVeroSettings(f, record);
  });
}

std::int32_t FlashData_ConvertByteArray2Struct_METS(ByteSpan bytes, FlashDataRecord& record) {
  return DataConvert_Trap([&] {
    // FourBlock selects the 992-byte form. The values go to LevelMets, which the dump reads as
    // tenths, and no daily weight fields are set.
    const DayFields f = dxlayout::ReadDay(bytes, DayForm::FourBlock);
    FillCommon(f, record);
    record.LevelMets = f.values;
    FillVeroSettings(f, record);
  });
}
