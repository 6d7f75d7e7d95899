// Storing one downloaded day as a DAY_MEASUREMENT row, every column derived
// from the decoded day by the device's model.
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "core/CalendarDate.h"
#include "core/NumberText.h"
#include "core/QVIniAccess.h"
#include "core/UnitConvert.h"
#include "db/DBError.h"
#include "db/DBRecords.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"
#include "device/DxKinds.h"
#include "device/FlashData.h"
#include "device/FlashManage.h"

namespace {

enum class DayModel { KR, Vero, TQ, ZN };

constexpr std::int32_t kDistanceCorrection = 665;  // tenths of a kilometre
constexpr std::int32_t kCorrectionStepLimit = 70001;
constexpr std::int32_t kUnfilledCount = 65535;

using Row = std::vector<std::pair<const char*, std::string>>;

DayModel ModelOf(const FlashManageRecord& manage, const std::string& kind) {
  const std::string version = TrimBlanks(manage.VersionText);
  if (version == TrimBlanks(Ini_GetDXKRNumber())) return DayModel::KR;
  if (kind == DXKIND_VERO_TQ) return DayModel::TQ;
  if (kind == DXKIND_VERO_ZN) return DayModel::ZN;
  return DayModel::Vero;
}

bool PoundsFromKilograms(const FlashManageRecord& manage, const FlashDataRecord& day) {
  const std::string version = TrimBlanks(manage.VersionText);
  return version == TrimBlanks(Ini_GetDXVEROJpnNumber()) || version == TrimBlanks(Ini_GetDXVEROZN200Number()) ||
         version == TrimBlanks(Ini_GetDXVEROZN014Number()) || day.WeightPound > 999;
}

std::string Text(std::int64_t v) { return std::to_string(v); }
std::string OneIf(std::int64_t flag) { return flag == 1 ? "1" : "0"; }

std::string EventText(const DxDateTime& event) {
  if (event.Second() == 59) return "9999";  // the device's mark of an empty slot
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d", event.Hour(), event.Minute());
  return buf;
}

std::string UpperLevelSum(const FlashDataRecord& day) {
  std::int32_t sum = 0;
  for (int level = 4; level <= 9; ++level)
    if (__builtin_add_overflow(sum, day.ActivityLevel[static_cast<std::size_t>(level)], &sum))
      throw DbFailure(dberr::kOverflow, "Overflow");
  return Text(sum);
}

// Every text must fit its column, as the fixed-width record gives it.
void CheckWidths(const Row& row) {
  static const std::map<std::string, int> widths = [] {
    std::map<std::string, int> w;
    DayRecord probe;
    DayRecord::Visit(probe, [&](const char* column, FixedText& f) { w[column] = f.Width(); });
    return w;
  }();
  for (const auto& [column, value] : row) {
    const auto it = widths.find(column);
    if (it != widths.end() && CharCount(value) > it->second)
      throw DbFailure(dberr::kValueTooLong, std::string("value too long for ") + column);
  }
}

Row BuildDayRow(const std::string& receiveId, std::int16_t seqNum, const std::string& userId, std::int16_t page,
                std::int16_t startPage, const FlashDataRecord& day, const FlashManageRecord& manage,
                const std::string& kind) {
  const DayModel model = ModelOf(manage, kind);
  Row row;
  row.reserve(64);
  row.emplace_back("RECEIVE_ID", receiveId);
  row.emplace_back("SEQ_NUM", Text(seqNum));
  row.emplace_back("START_PAGE", Text(startPage));
  row.emplace_back("PAGE", Text(page));
  row.emplace_back("MEASUREMENT_DAY", day.bcDate.Ymd8());
  row.emplace_back("RAW_MEASUREMENT_DAY", day.bcDate.Ymd8());
  row.emplace_back("WEEK_DAY", GetWeekdayNo(day.bcDate.YmdSlash()));
  row.emplace_back("USER_ID", userId);
  row.emplace_back("GENDAR", Text(day.Gender));
  row.emplace_back("AGE", Text(day.Age));
  const std::string heightCm = Text(day.Height);
  std::string feet = "0", inch = "0";
  CmToFeetInch(heightCm, feet, inch);
  row.emplace_back("HEIGHT_CM", heightCm);
  row.emplace_back("HEIGHT_FEET", feet);
  row.emplace_back("HEIGHT_INCH", inch);
  const double kg = model == DayModel::KR
                        ? day.Weight
                        : ParseNumberText(Text(day.Weight) + "." + Text(day.WeightDecimal));
  row.emplace_back("WEIGHT_KG", FormatDecimals(kg, 1));
  row.emplace_back("WEIGHT_PAUND",
                   PoundsFromKilograms(manage, day) ? Text(KgToLb(day.Weight)) : Text(day.WeightPound));
  row.emplace_back("TARGET_CAL", Text(day.TargetActivityCal));
  row.emplace_back("ENERGY_EXPENDITURE", Text(day.TotalCal));
  row.emplace_back("ACTIVITY", Text(day.ActivityCal));
  row.emplace_back("STEP_COUNT", Text(day.StepCount));
  static const char* const kLevels[] = {"ACTIVITY_LEVEL_0", "ACTIVITY_LEVEL_1", "ACTIVITY_LEVEL_2",
                                        "ACTIVITY_LEVEL_3", "ACTIVITY_LEVEL_4", "ACTIVITY_LEVEL_5",
                                        "ACTIVITY_LEVEL_6", "ACTIVITY_LEVEL_7", "ACTIVITY_LEVEL_8",
                                        "ACTIVITY_LEVEL_9"};
  for (std::size_t i = 0; i < 10; ++i) row.emplace_back(kLevels[i], Text(day.ActivityLevel[i]));
  row.emplace_back("ACTIVITY_LEVEL_SMALL", Text(day.MicroActivity));
  static const char* const kEvents[] = {"EVENT_1", "EVENT_2", "EVENT_3", "EVENT_4", "EVENT_5",
                                        "EVENT_6", "EVENT_7", "EVENT_8", "EVENT_9", "EVENT_10"};
  for (std::size_t i = 0; i < 10; ++i) row.emplace_back(kEvents[i], EventText(day.bcEvent[i]));

  // The device over-counts its walk by a fixed amount; KR days are left as they are.
  std::int32_t distance = day.Distance;
  std::int32_t accumulated = day.AccumulationTime;
  if (model != DayModel::KR && distance >= kDistanceCorrection && day.StepCount < kCorrectionStepLimit) {
    distance -= kDistanceCorrection;
    accumulated = accumulated == kUnfilledCount ? 0 : accumulated + 1;
  }
  const bool kr = model == DayModel::KR;
  const bool vero = model == DayModel::Vero;
  std::string paceFeet = "0", paceInch = "0";
  const std::string paceCm = kr ? "0" : Text(day.Pace);
  if (!kr) CmToFeetInch(paceCm, paceFeet, paceInch);
  std::string km = "0", mile = "0";
  if (!kr) {
    km = NumberToText(distance / 10.0);
    KmToMile(km, mile);
  }
  row.emplace_back("LOWER_BOUND", vero ? Text(day.IntensityLower) : "4");
  row.emplace_back("UPPER_BOUND", vero ? Text(day.IntensityUpper) : "9");
  row.emplace_back("TARGET_TIME", vero ? Text(day.TargetTime) : "0");
  row.emplace_back("PACE_CM", paceCm);
  row.emplace_back("PACE_FEET", paceFeet);
  row.emplace_back("PACE_INCH", paceInch);
  row.emplace_back("TARGET_STEP", kr ? "0" : Text(day.TargetStep));
  row.emplace_back("DISPLAY_MODE", "");
  row.emplace_back("MEASUREMENT_MODE", vero ? OneIf(day.LogicSelect) : "0");
  row.emplace_back("ACCUMULATION_TIME", vero ? Text(accumulated) : UpperLevelSum(day));
  row.emplace_back("DISTANCE_KM", km);
  row.emplace_back("DISTANCE_MILE", mile);
  row.emplace_back("SELECT_TARGET", vero ? OneIf(day.TargetSelect) : "0");
  row.emplace_back("DAXOMER", kr ? "0" : vero ? "1" : model == DayModel::TQ ? "2" : "3");
  row.emplace_back("EXERCISE", (kr || vero) ? NumberToText(ExerciseOfRecvDay(day)) : NumberToText(day.Exercise / 10.0));
  row.emplace_back("SELECT_UNIT", OneIf(day.UnitFlag));
  row.emplace_back("MEMORY_LOCK", Text(manage.MemorySetting));
  return row;
}

}  // namespace

double ExerciseOfRecvDay(const FlashDataRecord& day) {
  const auto& l = day.ActivityLevel;
  return CalcExerciseAmount(l[4], l[5], l[6], l[7], l[8], l[9]);
}

Flag QVDB_SetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, const std::string& userId,
                            std::int16_t page, std::int16_t startPage, const FlashDataRecord& day,
                            const FlashManageRecord& manage, const std::string& kind) {
  return RunDbOperation("QVDB_SetDayMeasurement", kFalse, [&]() -> Flag {
    // The whole row is built and checked first: a failure stores nothing.
    const Row row = BuildDayRow(receiveId, seqNum, userId, page, startPage, day, manage, kind);
    CheckWidths(row);
    std::string columns, marks;
    for (const auto& [column, value] : row) {
      columns += columns.empty() ? "[" : ", [";
      columns += column;
      columns += "]";
      marks += marks.empty() ? "?" : ", ?";
    }
    DbStatement insert("INSERT INTO [DAY_MEASUREMENT] (" + columns + ") VALUES (" + marks + ")");
    int i = 0;
    for (const auto& entry : row) insert.Bind(++i, entry.second);
    insert.Run();
    return kTrue;
  });
}
