#pragma once
// The Daxomer's memory, as every reader of device bytes sees it: block
// geometry, the management area, the day slots in their two forms, and the
// table of models (model code, family, language, ring of day slots).
// One home for each offset: the program's decoders and the library's CSV
// download both take theirs from here.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dxlayout {

// ---- geometry ----------------------------------------------------------------
inline constexpr std::size_t kBlockBytes = 248;
// The largest read: the management area, or a four-block day slot.
inline constexpr std::size_t kReadBufferBytes = 4 * kBlockBytes;
inline constexpr std::size_t kManageBytes = 4 * kBlockBytes;  // blocks 0 to 3
inline constexpr int kFirstSlotBlock = 9;                     // day slot 1
inline constexpr std::size_t kSlotFlagCount = 900;            // day slots that have a used flag

// ---- management area (blocks 0 to 3) -----------------------------------------
namespace manage {
enum : std::size_t {
  kModelCode = 0,  // five characters
  kVersionNo = 5,
  kErrorCode = 6,
  kCpuNo = 7,  // six characters
  kDeviceId = 13,
  kDate = 17,         // BCD date
  kTime = 21,         // BCD time
  kPerson = 23,       // gender, age, height, weight: one byte each
  kTargetActivityCal = 27,
  kGroupNo = 29,
  kSettings = 31,  // key lock, fixed display item, memory setting, memory days, standby,
                   // conscious intensity, conscious duration, intensity threshold
  kMemorySetting = 33,  // 0: ring (loop), otherwise lock
  kPageStart = 39,
  kPageEnd = 41,
  kPageNow = 43,
  kCurrentDate = 45,   // BCD yy mm dd
  kCurrentTime = 48,   // BCD time
  kBatteryLow = 50,
  kMeasureStart = 51,  // BCD yy mm dd hh mi
  kUnitFlag = 56,
  kWeightPound = 57,
  kWeightDecimal = 59,  // VERO family
  kSlotFlagBase = 59,   // the used flag of day slot n (from 1) at 59 + n
  // VERO family only:
  kIntensityLower = 960,  // then upper bound, target time, pace
  kTargetStep = 964,
  kDisplayItem = 966,
  kLogicSelect = 967,  // not 0: the four-block (METs) day record
  kTargetSelect = 968,
  kDailyWeightSelect = 969,  // TQ and ZN
  kDailyWeightTime = 970,    // TQ and ZN, BCD time
};
inline constexpr std::size_t kModelCodeLength = 5;
inline constexpr std::size_t kCpuNoLength = 6;
inline constexpr std::size_t kPersonCount = 4;
inline constexpr std::size_t kSettingCount = 8;
// Bytes every layout reads (up to the last slot flag), and the VERO family
// without and with the daily weight of TQ and ZN.
inline constexpr std::size_t kCommonBytes = kSlotFlagBase + kSlotFlagCount + 1;
inline constexpr std::size_t kVeroBytes = kTargetSelect + 1;
inline constexpr std::size_t kVeroDailyWeightBytes = kDailyWeightSelect + 1;
}  // namespace manage

// ---- day slots -----------------------------------------------------------------
// A day slot is two blocks (KR, VERO normal, TQ, ZN) or, under the METs
// logic, four blocks with its values one to a byte.
enum class DayForm { TwoBlock, FourBlock };

constexpr int SlotBlocks(DayForm form) { return form == DayForm::FourBlock ? 4 : 2; }
constexpr std::size_t SlotBytes(DayForm form) { return SlotBlocks(form) * kBlockBytes; }
// The first block of day slot `slot` (from 1).
constexpr int SlotFirstBlock(int slot, DayForm form) { return kFirstSlotBlock + (slot - 1) * SlotBlocks(form); }

namespace day {
enum : std::size_t {
  kVersionNo = 0,
  kDeviceId = 1,
  kCpuNo = 5,      // six characters
  kFlags = 11,     // sent, setting changed, battery replaced, clear key
  kRecordTime = 15,
  kDate = 17,      // BCD date
  kPerson = 21,    // weekday (1 Monday .. 7 Sunday), gender (0 male, 1 female), age, height cm, weight kg
  kTargetActivityCal = 26,
  kGroupNo = 28,
  kTotalCal = 30,
  kActivityCal = 32,
  kSteps = 34,          // six BCD digits
  kActivityLevel = 37,  // ten 16-bit counts of 4-second epochs, levels 0 to 9
  kMicroActivity = 57,
  kConscious = 59,      // intensity, duration, count
  kLowBatteryDays = 62,
  kEvent = 64,          // ten BCD times
  kValues = 84,         // two-block form: 360 bytes, two values each, the high half first
  kExercise = 475,      // tenths
  kDailyWeightSelect = 477,
  kDailyWeightTime = 478,  // BCD time
};
inline constexpr std::size_t kValueCount = 720;  // one value per two minutes
inline constexpr std::size_t kLevelCount = 10;
inline constexpr std::size_t kEventCount = 10;
inline constexpr std::size_t kFlagCount = 4;
inline constexpr std::size_t kPersonCount = 5;
inline constexpr std::size_t kConsciousCount = 3;

// Where the VERO settings of a day lie: at the end of the two-block form,
// right after the common part in the four-block form.
struct SettingPlaces {
  std::size_t weightDecimal, targetSelect, intensityLower, intensityUpper, targetTime, activityTime, distance,
      measurementMode, pace, targetStep, unitFlag, weightPound;
};
inline constexpr SettingPlaces kTwoBlockSettings{480, 481, 482, 483, 484, 485, 487, 489, 490, 491, 493, 494};
inline constexpr SettingPlaces kFourBlockSettings{99, 84, 85, 86, 87, 88, 90, 92, 93, 94, 96, 97};
constexpr const SettingPlaces& Settings(DayForm form) {
  return form == DayForm::FourBlock ? kFourBlockSettings : kTwoBlockSettings;
}

// The four-block form keeps its values whole, in three runs of 240, one in
// each of blocks 1 to 3.
inline constexpr std::size_t kValueRuns[3] = {248, 496, 744};
inline constexpr std::size_t kValueRunLength = 240;

// Bytes a form reads: up to the weight in pounds (two-block) or the last
// value (four-block).
constexpr std::size_t ReadBytes(DayForm form) {
  return form == DayForm::FourBlock ? kValueRuns[2] + kValueRunLength : kTwoBlockSettings.weightPound + 2;
}
}  // namespace day

// ---- models --------------------------------------------------------------------
enum class Family { Kr, Vero, Tq, Zn };
enum class Language { Japanese, English, ByVersion };  // KR: set by the version byte

struct Model {
  std::string_view code;  // the management area's model code
  Family family;
  Language language;
};

inline constexpr Model kModels[] = {
    {"12820", Family::Kr, Language::ByVersion},
    {"14613", Family::Vero, Language::Japanese},
    {"26169", Family::Vero, Language::English},
    {"zn200", Family::Tq, Language::Japanese},
    {"zn014", Family::Zn, Language::Japanese},
};
inline constexpr std::string_view kKrModelCode = kModels[0].code;

// The row of a model code; none for a code no model has.
constexpr const Model* FindModel(std::string_view code) {
  for (const Model& m : kModels)
    if (m.code == code) return &m;
  return nullptr;
}

// Day slots in a model's ring: 240, except VERO under the METs logic (120
// Japanese, 100 English) and English VERO without it (200).
constexpr int RingSlots(Family family, bool english, DayForm form) {
  if (family != Family::Vero) return 240;
  if (form == DayForm::FourBlock) return english ? 100 : 120;
  return english ? 200 : 240;
}

}  // namespace dxlayout
