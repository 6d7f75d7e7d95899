// Storing one downloaded day as a DAY_MEASUREMENT row, every column derived
// from the decoded day by the device's model.
#include <cstdio>

#include "core/CalendarDate.h"
#include "core/NumberText.h"
#include "core/QVIniAccess.h"
#include "core/UnitConvert.h"
#include "db/DBError.h"
#include "db/DBRecords.h"
#include "db/DayColumns.h"
#include "db/DayUnit.h"
#include "db/NewDayRow.h"
#include "db/QVDBAccess.h"
#include "records/DxKinds.h"
#include "records/FlashDataRecord.h"
#include "records/FlashManageRecord.h"

namespace {

// The model decides which fields of the decoded day are used and which columns get fixed values.
enum class DayModel { KR, Vero, TQ, ZN };

constexpr std::int32_t kDistanceCorrection = 665;  // tenths of a kilometre
// The limit itself is excluded: 70000 steps are still corrected, 70001 are not.
constexpr std::int32_t kCorrectionStepLimit = 70001;
// An accumulation time with this value counts as none and becomes 0 when a day is corrected.
constexpr std::int32_t kUnfilledCount = 65535;

// The version text is compared first, so a KR device is recognised whatever its kind says. A kind
// that is neither TQ nor ZN falls back to Vero.
DayModel ModelOf(const FlashManageRecord& manage, const std::string& kind) {
  const std::string version = TrimBlanks(manage.VersionText);
  if (version == TrimBlanks(Ini_GetDXKRNumber())) return DayModel::KR;
  if (kind == DXKIND_VERO_TQ) return DayModel::TQ;
  if (kind == DXKIND_VERO_ZN) return DayModel::ZN;
  return DayModel::Vero;
}

// For three device versions the pounds are computed from the kilograms. For the others this
// happens only when the decoded pounds exceed 999; 999 itself is kept.
bool PoundsFromKilograms(const FlashManageRecord& manage, const FlashDataRecord& day) {
  const std::string version = TrimBlanks(manage.VersionText);
  return version == TrimBlanks(Ini_GetDXVEROJpnNumber()) || version == TrimBlanks(Ini_GetDXVEROZN200Number()) ||
         version == TrimBlanks(Ini_GetDXVEROZN014Number()) || day.WeightPound > 999;
}

std::string Text(std::int64_t v) { return std::to_string(v); }
// Only 1 counts as set; any other value gives "0".
std::string OneIf(std::int64_t flag) { return flag == 1 ? "1" : "0"; }

// Gives hour and minute as four digits, so 7:05 becomes "0705". The seconds serve only as the
// marker of an empty slot and are not stored.
std::string EventText(const DxDateTime& event) {
  if (event.Second() == 59) return "9999";  // the device's mark of an empty slot
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d", event.Hour(), event.Minute());
  return buf;
}

std::string UpperLevelSum(const FlashDataRecord& day) {
  std::int32_t sum = 0;
  // The addition is checked because signed overflow is undefined in C++; here it throws, and the
  // day is not stored.
  for (int level = 4; level <= 9; ++level)
    if (__builtin_add_overflow(sum, day.ActivityLevel[static_cast<std::size_t>(level)], &sum))
      throw DbFailure(dberr::kOverflow, "Overflow");
  return Text(sum);
}

// Only assembles the row and leaves the database alone, so an exception while converting a value
// has nothing to undo. Pace, distance, bounds, targets and exercise depend on the model; the
// identifiers, date, levels and events are handled alike for all.
NewDayRow BuildDayRow(const std::string& receiveId, std::int16_t seqNum, const std::string& userId,
                      std::int16_t page, std::int16_t startPage, const FlashDataRecord& day,
                      const FlashManageRecord& manage, const std::string& kind) {
  const DayModel model = ModelOf(manage, kind);
  NewDayRow row;
  row.Add(daycol::RECEIVE_ID, receiveId);
  row.Add(daycol::SEQ_NUM, Text(seqNum));
  row.Add(daycol::START_PAGE, Text(startPage));
  row.Add(daycol::PAGE, Text(page));
  row.Add(daycol::MEASUREMENT_DAY, day.bcDate.Ymd8());
  row.Add(daycol::RAW_MEASUREMENT_DAY, day.bcDate.Ymd8());
  row.Add(daycol::WEEK_DAY, GetWeekdayNo(day.bcDate.YmdSlash()));
  row.Add(daycol::USER_ID, userId);
  row.Add(daycol::GENDAR, Text(day.Gender));
  row.Add(daycol::AGE, Text(day.Age));
  const std::string heightCm = Text(day.Height);
  std::string feet = "0", inch = "0";
  CmToFeetInch(heightCm, feet, inch);
  row.Add(daycol::HEIGHT_CM, heightCm);
  row.Add(daycol::HEIGHT_FEET, feet);
  row.Add(daycol::HEIGHT_INCH, inch);
  // The decimal is a separate field joined on as text: 65 and 3 read as 65.3. KR days use the
  // whole kilograms alone.
  const double kg = model == DayModel::KR
                        ? day.Weight
                        : ParseNumberText(Text(day.Weight) + "." + Text(day.WeightDecimal));
  row.Add(daycol::WEIGHT_KG, FormatDecimals(kg, 1));
  row.Add(daycol::WEIGHT_PAUND,
          PoundsFromKilograms(manage, day) ? Text(KgToLb(day.Weight)) : Text(day.WeightPound));
  row.Add(daycol::TARGET_CAL, Text(day.TargetActivityCal));
  row.Add(daycol::ENERGY_EXPENDITURE, Text(day.TotalCal));
  row.Add(daycol::ACTIVITY, Text(day.ActivityCal));
  row.Add(daycol::STEP_COUNT, Text(day.StepCount));
  for (std::size_t i = 0; i < 10; ++i) row.Add(daycol::kLevels[i], Text(day.ActivityLevel[i]));
  row.Add(daycol::ACTIVITY_LEVEL_SMALL, Text(day.MicroActivity));
  for (std::size_t i = 0; i < 10; ++i) row.Add(daycol::kEvents[i], EventText(day.bcEvent[i]));

  // The device over-counts its walk by a fixed amount; KR days are left as they are.
  std::int32_t distance = day.Distance;
  std::int32_t accumulated = day.AccumulationTime;
  // All three conditions must hold. A distance of 700 with 5000 steps becomes 35, stored as 3.5
  // km, and an accumulation time of 12 becomes 13. A distance of 664 stays as it is, which also
  // keeps the result from going below 0.
  if (model != DayModel::KR && distance >= kDistanceCorrection && day.StepCount < kCorrectionStepLimit) {
    distance -= kDistanceCorrection;
    accumulated = accumulated == kUnfilledCount ? 0 : accumulated + 1;
  }
  const bool kr = model == DayModel::KR;
  const bool vero = model == DayModel::Vero;
  std::string paceFeet = "0", paceInch = "0";
  const std::string paceCm = kr ? "0" : Text(day.Pace);
  // KR days skip the conversions and keep "0" for pace and distance in both unit systems.
  if (!kr) CmToFeetInch(paceCm, paceFeet, paceInch);
  std::string km = "0", mile = "0";
  if (!kr) {
    // The corrected distance is used here, and the miles are derived from the kilometre text, so
    // both columns describe the same length.
    km = NumberToText(distance / 10.0);
    KmToMile(km, mile);
  }
  // Only Vero days bring their own bounds and target time. The others get 4 and 9, the same levels
  // that UpperLevelSum adds up.
  row.Add(daycol::LOWER_BOUND, vero ? Text(day.IntensityLower) : "4");
  row.Add(daycol::UPPER_BOUND, vero ? Text(day.IntensityUpper) : "9");
  row.Add(daycol::TARGET_TIME, vero ? Text(day.TargetTime) : "0");
  row.Add(daycol::PACE_CM, paceCm);
  row.Add(daycol::PACE_FEET, paceFeet);
  row.Add(daycol::PACE_INCH, paceInch);
  row.Add(daycol::TARGET_STEP, kr ? "0" : Text(day.TargetStep));
  row.Add(daycol::DISPLAY_MODE, "");
  row.Add(daycol::MEASUREMENT_MODE, vero ? OneIf(day.LogicSelect) : "0");
  // The corrected accumulation time reaches the row only for Vero; the other models store the sum
  // of levels 4 to 9 instead.
  row.Add(daycol::ACCUMULATION_TIME, vero ? Text(accumulated) : UpperLevelSum(day));
  row.Add(daycol::DISTANCE_KM, km);
  row.Add(daycol::DISTANCE_MILE, mile);
  row.Add(daycol::SELECT_TARGET, vero ? OneIf(day.TargetSelect) : "0");
  // The stored digit names the model: 0 for KR, 1 for Vero, 2 for TQ and 3 for ZN.
  row.Add(daycol::DAXOMER, kr ? "0" : vero ? "1" : model == DayModel::TQ ? "2" : "3");
  // KR and Vero amounts are computed from the levels. TQ and ZN days carry their own amount in
  // tenths, so 23 is stored as 2.3.
  row.Add(daycol::EXERCISE, (kr || vero) ? NumberToText(ExerciseOfRecvDay(day)) : NumberToText(day.Exercise / 10.0));
  row.Add(daycol::SELECT_UNIT, SelectUnitText(UnitOfDeviceFlag(day.UnitFlag)));
  row.Add(daycol::MEMORY_LOCK, Text(manage.MemorySetting));
  return row;
}

}  // namespace

// Uses levels 4 to 9 like ExerciseOfCsvDay, but they are already numbers here, so no text has to
// be parsed.
double ExerciseOfRecvDay(const FlashDataRecord& day) {
  const auto& l = day.ActivityLevel;
  return CalcExerciseAmount(l[4], l[5], l[6], l[7], l[8], l[9]);
}

Flag QVDB_SetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, const std::string& userId,
                            std::int16_t page, std::int16_t startPage, const FlashDataRecord& day,
                            const FlashManageRecord& manage, const std::string& kind) {
  return RunDbOperation("QVDB_SetDayMeasurement", kFalse, [&]() -> Flag {
    // The whole row is built and checked first: a failure stores nothing.
    const NewDayRow row = BuildDayRow(receiveId, seqNum, userId, page, startPage, day, manage, kind);
    // Check must pass before Insert touches the table.
    row.Check();
    row.Insert("DAY_MEASUREMENT");
    return kTrue;
  });
}
