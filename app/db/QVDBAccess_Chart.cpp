// A user's stored days of a period as chart records, the newest download's
// row of each day marked.
#include "core/NumberText.h"
#include "core/UnitConvert.h"
#include "core/UtilCommon.h"
#include "db/DBError.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"

namespace {

std::string Trimmed(const DbStatement& row, const char* column) { return TrimBlanks(row.Text(column)); }

void FillChartRecord(const DbStatement& row, ChartDayRecord& r) {
  r.WEEK_DAY = Trimmed(row, "WEEK_DAY");
  r.STEP_COUNT = Trimmed(row, "STEP_COUNT");
  r.TARGET_STEP = Trimmed(row, "TARGET_STEP");
  const bool stepTarget = Trimmed(row, "SELECT_TARGET") == "1";
  r.StepTargetFlag = stepTarget ? "1" : "0";
  r.ACTIVITY = Trimmed(row, "ACTIVITY");
  r.TARGET_CAL = Trimmed(row, "TARGET_CAL");
  r.CalTargetFlag = stepTarget ? "0" : "1";
  r.ACCUMULATION_TIME = Trimmed(row, "ACCUMULATION_TIME");
  r.TARGET_TIME = Trimmed(row, "TARGET_TIME");
  r.TimeTargetFlag = stepTarget ? "0" : "1";
  r.ENERGY_EXPENDITURE = Trimmed(row, "ENERGY_EXPENDITURE");
  r.WEIGHT_KG = Trimmed(row, "WEIGHT_KG");
  r.WEIGHT_PAUND = Trimmed(row, "WEIGHT_PAUND");
  r.HEIGHT_CM = Trimmed(row, "HEIGHT_CM");
  r.HEIGHT_FEET = Trimmed(row, "HEIGHT_FEET");
  r.HEIGHT_INCH = Trimmed(row, "HEIGHT_INCH");
  r.SELECT_UNIT = Trimmed(row, "SELECT_UNIT");
  r.DisplayUnit = r.SELECT_UNIT;
  const bool metric = r.SELECT_UNIT == "0";
  r.DisplayWeight = metric ? r.WEIGHT_KG : r.WEIGHT_PAUND;
  r.DisplayHeight = metric ? r.HEIGHT_CM : r.HEIGHT_FEET + "' " + r.HEIGHT_INCH + "\"";
  r.MEASUREMENT_MODE = Trimmed(row, "MEASUREMENT_MODE");
  r.DAXOMER = ResolveUnitFlag(Trimmed(row, "DAXOMER"), TrimNullChar(Trimmed(row, "PACE_CM")));
  r.GENDAR = Trimmed(row, "GENDAR");
  r.AGE = Trimmed(row, "AGE");
  r.DISTANCE_KM = Trimmed(row, "DISTANCE_KM");
  r.DISTANCE_MILE = Trimmed(row, "DISTANCE_MILE");
  r.DisplayDistance = metric ? r.DISTANCE_KM : r.DISTANCE_MILE;
  r.LOWER_BOUND = Trimmed(row, "LOWER_BOUND");
  r.UPPER_BOUND = Trimmed(row, "UPPER_BOUND");
  static const char* const kLevels[9] = {"ACTIVITY_LEVEL_1", "ACTIVITY_LEVEL_2", "ACTIVITY_LEVEL_3",
                                         "ACTIVITY_LEVEL_4", "ACTIVITY_LEVEL_5", "ACTIVITY_LEVEL_6",
                                         "ACTIVITY_LEVEL_7", "ACTIVITY_LEVEL_8", "ACTIVITY_LEVEL_9"};
  for (int i = 1; i <= 9; ++i) r.Level(i) = Trimmed(row, kLevels[i - 1]);
  // Read only by a moderate range from level 0 (a Null fails it there).
  r.ACTIVITY_LEVEL_0 = TrimBlanks(row.TextOr("ACTIVITY_LEVEL_0", ""));
  static const char* const kEvents[10] = {"EVENT_1", "EVENT_2", "EVENT_3", "EVENT_4", "EVENT_5",
                                          "EVENT_6", "EVENT_7", "EVENT_8", "EVENT_9", "EVENT_10"};
  for (int i = 1; i <= 10; ++i) {
    const std::string event = Trimmed(row, kEvents[i - 1]);
    r.Event(i) = event == "9999" ? std::string() : event;
  }
}

}  // namespace

// Per day: the newest download first, within it the last day slot.
const char* const kChartDataQuery =
    "SELECT * FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND [MEASUREMENT_DAY] >= ? AND [MEASUREMENT_DAY] <= ? "
    "ORDER BY [MEASUREMENT_DAY], [RECEIVE_ID] DESC, CAST([SEQ_NUM] AS INTEGER) DESC";

double ExerciseOfDayRecord(const ChartDayRecord& record) {
  try {
    return CalcExerciseAmount(ParseWholeNumber(record.ACTIVITY_LEVEL_4), ParseWholeNumber(record.ACTIVITY_LEVEL_5),
                              ParseWholeNumber(record.ACTIVITY_LEVEL_6), ParseWholeNumber(record.ACTIVITY_LEVEL_7),
                              ParseWholeNumber(record.ACTIVITY_LEVEL_8), ParseWholeNumber(record.ACTIVITY_LEVEL_9));
  } catch (...) {
    return 0;
  }
}

std::int32_t QVDB_GetChartData(const std::string& userId, const std::string& fromDay, const std::string& toDay,
                               const std::string& lowStepThreshold, std::vector<ChartDayRecord>& records) {
  return RunDbOperation("QVDB_GetChartData", -1, [&]() -> std::int32_t {
    DbStatement q(kChartDataQuery);
    q.BindAll(userId, fromDay, toDay);
    std::vector<ChartDayRecord> read;
    std::string rememberedDay;
    std::int32_t threshold = 0;
    while (q.Step()) {
      if (read.empty()) threshold = ParseWholeNumber(lowStepThreshold);
      ChartDayRecord& r = read.emplace_back();
      r.LatestOfDay = kTrue;
      r.RECEIVE_ID = Trimmed(q, "RECEIVE_ID");
      r.SEQ_NUM = Trimmed(q, "SEQ_NUM");
      r.MEASUREMENT_DAY = Trimmed(q, "MEASUREMENT_DAY");
      if (r.MEASUREMENT_DAY == rememberedDay) r.LatestOfDay = kFalse;
      rememberedDay = r.MEASUREMENT_DAY;
      FillChartRecord(q, r);
      r.DayStatus = ParseWholeNumber(r.STEP_COUNT) < threshold ? "1" : "0";
      const std::string exercise = q.TextOr("EXERCISE", "");
      r.EXERCISE = TrimBlanks(exercise).empty() ? NumberToText(ExerciseOfDayRecord(r)) : exercise;
    }
    if (read.empty()) return 0;
    const auto count = static_cast<std::int32_t>(read.size());
    read.emplace_back();  // the blank element after the rows
    records = std::move(read);
    return count;
  });
}
