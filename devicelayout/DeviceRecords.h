#pragma once
// The fields of the management area and of one day slot, read as the device
// stores them (numbers, BCD dates and times as written). What a reader makes
// of them (dates checked against a calendar, texts, CSV cells) is its own.
#include <array>
#include <cstdint>

#include "DeviceBytes.h"
#include "DeviceLayout.h"

namespace dxlayout {

using CpuNo = std::array<std::uint8_t, manage::kCpuNoLength>;

// The part of the management area that every model shares.
struct ManageFields {
  std::array<std::uint8_t, manage::kModelCodeLength> modelCode{};
  std::uint8_t versionNo = 0, errorCode = 0;
  CpuNo cpuNo{};
  std::uint32_t deviceId = 0;
  std::array<std::uint8_t, manage::kPersonCount> person{};  // gender, age, height, weight
  std::uint16_t targetActivityCal = 0, groupNo = 0;
  std::array<std::uint8_t, manage::kSettingCount> settings{};  // from the key lock on
  std::uint16_t pageStart = 0, pageEnd = 0, pageNow = 0;
  std::uint8_t batteryLow = 0, unitFlag = 0;
  std::uint16_t weightPound = 0;
  std::uint8_t weightDecimal = 0;  // VERO family
  // slotFlags[n - 1] belongs to day slot n.
  std::array<std::uint8_t, kSlotFlagCount> slotFlags{};

  std::string_view ModelCode() const { return {reinterpret_cast<const char*>(modelCode.data()), modelCode.size()}; }
  std::uint8_t MemorySetting() const { return settings[manage::kMemorySetting - manage::kSettings]; }
};

// The VERO family's settings at the end of the management area.
struct VeroManageFields {
  std::uint8_t intensityLower = 0, intensityUpper = 0, targetTime = 0, pace = 0;
  std::uint16_t targetStep = 0;
  std::uint8_t displayItem = 0, logicSelect = 0, targetSelect = 0;
};

// Throw ShortRecord when the bytes end before manage::kCommonBytes
// (ReadManage) or manage::kVeroBytes (ReadVeroManage).
ManageFields ReadManage(Bytes bytes);
VeroManageFields ReadVeroManage(Bytes bytes);

// One day slot, in either form.
struct DayFields {
  std::uint8_t versionNo = 0;
  std::uint32_t deviceId = 0;
  CpuNo cpuNo{};
  std::array<std::uint8_t, day::kFlagCount> flags{};  // sent, setting changed, battery replaced, clear key
  std::uint16_t recordTime = 0;
  BcdDate date;
  std::uint8_t weekday = 0, gender = 0, age = 0, heightCm = 0, weightKg = 0;
  std::uint16_t targetActivityCal = 0, groupNo = 0, totalCal = 0, activityCal = 0;
  std::int32_t steps = 0;
  std::array<std::uint16_t, day::kLevelCount> activityLevel{};
  std::uint16_t microActivity = 0;
  std::array<std::uint8_t, day::kConsciousCount> conscious{};  // intensity, duration, count
  std::uint16_t lowBatteryDays = 0;
  std::array<BcdTime, day::kEventCount> events{};
  // Two-block form: four bits each; four-block form: whole bytes.
  std::array<std::uint8_t, day::kValueCount> values{};
  std::uint16_t exercise = 0;  // tenths
  std::uint8_t dailyWeightSelect = 0;
  BcdTime dailyWeightTime;
  // The VERO settings of the day (from their places in the form).
  std::uint8_t weightDecimal = 0, targetSelect = 0, intensityLower = 0, intensityUpper = 0, targetTime = 0;
  std::uint16_t activityTime = 0;
  int distance = 0;  // tenths, four BCD digits
  std::uint8_t measurementMode = 0, pace = 0;
  std::uint16_t targetStep = 0;
  std::uint8_t unitFlag = 0;
  std::uint16_t weightPound = 0;
};

// Throws ShortRecord when the bytes end before day::ReadBytes(form).
DayFields ReadDay(Bytes bytes, DayForm form);

}  // namespace dxlayout
