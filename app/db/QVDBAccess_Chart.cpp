// A user's stored days of a period as chart records, the newest download's
// row of each day marked.
#include <iterator>
#include <string_view>

#include "core/NumberText.h"
#include "core/UnitConvert.h"
#include "core/UtilCommon.h"
#include "db/DBError.h"
#include "db/DBStatement.h"
#include "db/DayColumns.h"
#include "db/DayUnit.h"
#include "db/QVDBAccess.h"

namespace {

// The columns a chart record takes, found once per query (a lookup by name
// for every value of every row cost more than reading it).
constexpr const char* kChartColumns[] = {
    daycol::RECEIVE_ID,       daycol::SEQ_NUM,          daycol::MEASUREMENT_DAY,  daycol::WEEK_DAY,
    daycol::STEP_COUNT,       daycol::TARGET_STEP,      daycol::SELECT_TARGET,    daycol::ACTIVITY,
    daycol::TARGET_CAL,       daycol::ACCUMULATION_TIME, daycol::TARGET_TIME,     daycol::ENERGY_EXPENDITURE,
    daycol::WEIGHT_KG,        daycol::WEIGHT_PAUND,     daycol::HEIGHT_CM,        daycol::HEIGHT_FEET,
    daycol::HEIGHT_INCH,      daycol::SELECT_UNIT,      daycol::MEASUREMENT_MODE, daycol::DAXOMER,
    daycol::PACE_CM,          daycol::GENDAR,           daycol::AGE,              daycol::DISTANCE_KM,
    daycol::DISTANCE_MILE,    daycol::LOWER_BOUND,      daycol::UPPER_BOUND,      daycol::EXERCISE,
    daycol::ACTIVITY_LEVEL_0, daycol::ACTIVITY_LEVEL_1, daycol::ACTIVITY_LEVEL_2, daycol::ACTIVITY_LEVEL_3,
    daycol::ACTIVITY_LEVEL_4, daycol::ACTIVITY_LEVEL_5, daycol::ACTIVITY_LEVEL_6, daycol::ACTIVITY_LEVEL_7,
    daycol::ACTIVITY_LEVEL_8, daycol::ACTIVITY_LEVEL_9, daycol::EVENT_1,          daycol::EVENT_2,
    daycol::EVENT_3,          daycol::EVENT_4,          daycol::EVENT_5,          daycol::EVENT_6,
    daycol::EVENT_7,          daycol::EVENT_8,          daycol::EVENT_9,          daycol::EVENT_10};

// A column by its place in DAY_MEASUREMENT; an unknown name does not compile.
consteval std::size_t Col(std::string_view name) { return daycol::PositionOf(name); }

// The current row of the chart query, its values by column.
class ChartRow {
 public:
  // One object serves all rows: it keeps a reference to the statement, so the values change with
  // each Step and the statement must outlive it. A column has to be listed in kChartColumns before
  // it is read here, since an unlisted one keeps index 0 instead of its own.
  explicit ChartRow(const DbStatement& q) : q_(q) {
    for (const char* column : kChartColumns) at_[daycol::PositionOf(column)] = q.ColumnIndex(column);
  }
  // The text without surrounding blanks; a Null fails.
  std::string Trimmed(std::size_t col) const { return TrimBlanks(q_.TextViewAt(at_[col])); }
  // For columns where a Null is acceptable and reads as empty.
  std::string TrimmedOr(std::size_t col) const { return q_.IsNullAt(at_[col]) ? std::string() : Trimmed(col); }
  // Keeps surrounding blanks, and like Trimmed it needs a column that is not Null.
  std::string Text(std::size_t col) const { return std::string(q_.TextViewAt(at_[col])); }
  bool IsNull(std::size_t col) const { return q_.IsNullAt(at_[col]); }

 private:
  const DbStatement& q_;
  int at_[daycol::kDayColumnCount] = {};
};

// Room for one row a day of the period ("yyyymmdd" each end; 0 for any
// other text), counted with 31-day months so it is never short of a day.
std::size_t DaysAtMost(const std::string& from, const std::string& to) {
  // Numbers a day with 31 days a month and 372 a year. "20240228" gives 753018 and "20240301"
  // gives 753022, so the result is 6, where three real days and the blank element need 4.
  auto value = [](const std::string& day) -> long {
    if (day.size() != 8 || day.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stol(day.substr(0, 4)) * 372 + std::stol(day.substr(4, 2)) * 31 + std::stol(day.substr(6, 2));
  };
  const long a = value(from), b = value(to);
  // An unreadable end, a reversed period or one of more than 40000 such days reserves nothing; the
  // vector then grows as rows arrive. The result is a size hint, not a limit, and several
  // downloads of one day may exceed it.
  if (a < 0 || b < a || b - a > 40000) return 0;
  return static_cast<std::size_t>(b - a + 2);  // and the blank element
}

// Fills what depends on the row alone. The identifying columns, LatestOfDay, DayStatus and
// EXERCISE are set by QVDB_GetChartData. Since Trimmed fails on a Null, a single Null in a column
// read that way fails the whole chart read.
void FillChartRecord(const ChartRow& row, ChartDayRecord& r) {
  r.WEEK_DAY = row.Trimmed(Col(daycol::WEEK_DAY));
  r.STEP_COUNT = row.Trimmed(Col(daycol::STEP_COUNT));
  r.TARGET_STEP = row.Trimmed(Col(daycol::TARGET_STEP));
  // "1" selects the step target and turns the calorie and time targets off; any other value turns
  // those two on together and the step target off.
  const bool stepTarget = row.Trimmed(Col(daycol::SELECT_TARGET)) == "1";
  r.StepTargetFlag = stepTarget ? "1" : "0";
  r.ACTIVITY = row.Trimmed(Col(daycol::ACTIVITY));
  r.TARGET_CAL = row.Trimmed(Col(daycol::TARGET_CAL));
  r.CalTargetFlag = stepTarget ? "0" : "1";
  r.ACCUMULATION_TIME = row.Trimmed(Col(daycol::ACCUMULATION_TIME));
  r.TARGET_TIME = row.Trimmed(Col(daycol::TARGET_TIME));
  r.TimeTargetFlag = stepTarget ? "0" : "1";
  r.ENERGY_EXPENDITURE = row.Trimmed(Col(daycol::ENERGY_EXPENDITURE));
  r.WEIGHT_KG = row.Trimmed(Col(daycol::WEIGHT_KG));
  r.WEIGHT_PAUND = row.Trimmed(Col(daycol::WEIGHT_PAUND));
  r.HEIGHT_CM = row.Trimmed(Col(daycol::HEIGHT_CM));
  r.HEIGHT_FEET = row.Trimmed(Col(daycol::HEIGHT_FEET));
  r.HEIGHT_INCH = row.Trimmed(Col(daycol::HEIGHT_INCH));
  r.SELECT_UNIT = row.Trimmed(Col(daycol::SELECT_UNIT));
  r.DisplayUnit = r.SELECT_UNIT;
  // The stored values of both unit systems stay in the record; the Display fields hold the one
  // that the day's own unit selects, so days in one result may differ in unit.
  const DayUnit unit = DayUnitOf(r.SELECT_UNIT);
  r.DisplayWeight = ByUnit(unit, r.WEIGHT_KG, r.WEIGHT_PAUND);
  r.DisplayHeight = ByUnit(unit, r.HEIGHT_CM, FeetAndInchesText(r.HEIGHT_FEET, r.HEIGHT_INCH));
  r.MEASUREMENT_MODE = row.Trimmed(Col(daycol::MEASUREMENT_MODE));
  r.DAXOMER = ResolveUnitFlag(row.Trimmed(Col(daycol::DAXOMER)), TrimNullChar(row.Trimmed(Col(daycol::PACE_CM))));
  r.GENDAR = row.Trimmed(Col(daycol::GENDAR));
  r.AGE = row.Trimmed(Col(daycol::AGE));
  r.DISTANCE_KM = row.Trimmed(Col(daycol::DISTANCE_KM));
  r.DISTANCE_MILE = row.Trimmed(Col(daycol::DISTANCE_MILE));
  r.DisplayDistance = ByUnit(unit, r.DISTANCE_KM, r.DISTANCE_MILE);
  r.LOWER_BOUND = row.Trimmed(Col(daycol::LOWER_BOUND));
  r.UPPER_BOUND = row.Trimmed(Col(daycol::UPPER_BOUND));
  // Level 0 only serves a moderate range that starts there (a Null fails it
  // there).
  r.ACTIVITY_LEVEL_0 = row.TrimmedOr(Col(daycol::ACTIVITY_LEVEL_0));
  // Relies on the columns of levels 1 to 9 standing next to each other in the table's column
  // order: level 4 is read at the place of level 1 plus 3. The events below rely on the same for
  // their ten columns.
  for (int i = 1; i <= 9; ++i) r.Level(i) = row.Trimmed(Col(daycol::ACTIVITY_LEVEL_1) + i - 1);
  for (int i = 1; i <= 10; ++i) {
    const std::string event = row.Trimmed(Col(daycol::EVENT_1) + i - 1);
    r.Event(i) = event == "9999" ? std::string() : event;
  }
}

}  // namespace

// Per day: the newest download first, within it the last day slot.
const char* const kChartDataQuery =
    "SELECT * FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND [MEASUREMENT_DAY] >= ? AND [MEASUREMENT_DAY] <= ? "
    "ORDER BY [MEASUREMENT_DAY], [RECEIVE_ID] DESC, CAST([SEQ_NUM] AS INTEGER) DESC";

// Uses levels 4 to 9. A level that is not a number makes the amount 0 instead of throwing, so one
// odd day does not fail a chart read that asks for it.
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
    const ChartRow row(q);
    // Rows are gathered in a local list and moved to the caller at the very end, so a failure part
    // way leaves the caller's records as they were.
    std::vector<ChartDayRecord> read;
    read.reserve(DaysAtMost(fromDay, toDay));
    std::string rememberedDay;
    std::int32_t threshold = 0;
    while (q.Step()) {
      // Parsed once, and not before a row exists: a threshold that is no number then cannot turn
      // an empty period into a failure.
      if (read.empty()) threshold = ParseWholeNumber(lowStepThreshold);
      ChartDayRecord& r = read.emplace_back();
      r.LatestOfDay = kTrue;
      r.RECEIVE_ID = row.Trimmed(Col(daycol::RECEIVE_ID));
      r.SEQ_NUM = row.Trimmed(Col(daycol::SEQ_NUM));
      r.MEASUREMENT_DAY = row.Trimmed(Col(daycol::MEASUREMENT_DAY));
      // The query puts the newest download of a day first, so a repeated day is an older row. Two
      // rows for "20240105" get kTrue, then kFalse. Changing the sort order would mark the wrong
      // row.
      if (r.MEASUREMENT_DAY == rememberedDay) r.LatestOfDay = kFalse;
      rememberedDay = r.MEASUREMENT_DAY;
      FillChartRecord(row, r);
      // Strictly below the threshold: with 1000, a day of 999 steps gets "1" and one of 1000 gets
      // "0".
      r.DayStatus = ParseWholeNumber(r.STEP_COUNT) < threshold ? "1" : "0";
      const std::string exercise = row.IsNull(Col(daycol::EXERCISE)) ? std::string() : row.Text(Col(daycol::EXERCISE));
      // A stored amount is passed on exactly as stored. A Null or blank one is computed from the
      // levels, which is why FillChartRecord has to run first.
      r.EXERCISE = TrimBlanks(exercise).empty() ? NumberToText(ExerciseOfDayRecord(r)) : exercise;
    }
    if (read.empty()) return 0;
    // Counted before the blank element is added, so the result is the number of rows and not the
    // size of the list.
    const auto count = static_cast<std::int32_t>(read.size());
    read.emplace_back();  // the blank element after the rows
    records = std::move(read);
    return count;
  });
}
