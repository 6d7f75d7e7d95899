/*
 * Reads a user's stored days between two day texts into CSV records and marks which row of each
 * day is the newest. QVDB_GetChartDataForCSV counts the rows, sizes the vector and then fills one
 * record per row in stages: profile and totals, levels and events, then the exercise amount, which
 * may be worked out from the levels just read. CleanedText and ReadDayProfile sit outside the
 * unnamed namespace because the other day readers share them.
 */
#include "core/NumberText.h"
#include "core/UnitConvert.h"
#include "core/UtilCommon.h"
#include "db/DBError.h"
#include "db/DBRecords.h"
#include "db/DBStatement.h"
#include "db/DayColumns.h"
#include "db/DayRowRead.h"
#include "db/DayUnit.h"
#include "db/QVDBAccess_Users.h"

namespace {

// The column's text without its blanks, read in place (a Null fails).
std::string_view TrimmedView(const DbStatement& row, const char* column) {
  // The view borrows the row's own text, so it must be copied into a string before the statement
  // steps on.
  return BlanksTrimmed(row.TextViewAt(row.ColumnIndex(column)));
}
std::string Trimmed(const DbStatement& row, const char* column) { return std::string(TrimmedView(row, column)); }

// ReadDayProfile has to run first: DropImperialOfMetric changes fields of r, and a later profile
// read would overwrite that.
void FillFromRow(const DbStatement& row, CsvDayRecord& r) {
  ReadDayProfile(row, r);
  // A Null unit keeps what is stored.
  if (!row.IsNull(daycol::SELECT_UNIT)) DropImperialOfMetric(DayUnitOf(row.Text(daycol::SELECT_UNIT)), r);
  r.TARGET_STEP = CleanedText(row, daycol::TARGET_STEP);
  r.PACE_CM = CleanedText(row, daycol::PACE_CM);
  r.DISTANCE_KM = CleanedText(row, daycol::DISTANCE_KM);
  r.TARGET_TIME = CleanedText(row, daycol::TARGET_TIME);
  r.ACCUMULATION_TIME = CleanedText(row, daycol::ACCUMULATION_TIME);
  r.LOWER_BOUND = CleanedText(row, daycol::LOWER_BOUND);
  r.UPPER_BOUND = CleanedText(row, daycol::UPPER_BOUND);
  // PACE_CM takes part in settling this flag, so it must already be read into r.
  r.DAXOMER = ResolveUnitFlag(CleanedText(row, daycol::DAXOMER), r.PACE_CM);
  r.MEMORY_LOCK = CleanedText(row, daycol::MEMORY_LOCK);
  r.MEASUREMENT_MODE = CleanedText(row, daycol::MEASUREMENT_MODE);
}

// The ten levels and the events are only trimmed, while ACTIVITY_LEVEL_SMALL is also cut at a NUL
// character.
void FillLevelsAndEvents(const DbStatement& row, CsvDayRecord& r) {
  for (int i = 0; i < 10; ++i) r.ACTIVITY_LEVEL[i] = Trimmed(row, daycol::kLevels[i]);
  r.ACTIVITY_LEVEL_SMALL = CleanedText(row, daycol::ACTIVITY_LEVEL_SMALL);
  for (int i = 0; i < 10; ++i) {
    const std::string e = Trimmed(row, daycol::kEvents[i]);
    // "9999" is the stored mark of an empty event and becomes an empty text here; a time such as
    // "0730" passes through unchanged.
    r.EVENT[i] = e == "9999" ? std::string() : e;
  }
}

}  // namespace

// Trims blanks from both ends first and then cuts at the first NUL, so " 12" followed by a NUL and
// leftovers gives "12". A text without a NUL is copied whole.
std::string CleanedText(const DbStatement& row, const char* column) {
  const std::string_view text = TrimmedView(row, column);
  const std::size_t nul = text.find('\0');
  return std::string(text.data(), nul == std::string_view::npos ? text.size() : nul);
}

// Fills only the columns common to the day readers; each caller adds unit handling, levels and
// events itself. RECEIVE_ID is taken exactly as stored, the others go through CleanedText, so a
// Null in one of those fails the whole read.
void ReadDayProfile(const DbStatement& row, CsvDayRecord& r) {
  r.RECEIVE_ID = row.Text(daycol::RECEIVE_ID);
  r.SEQ_NUM = CleanedText(row, daycol::SEQ_NUM);
  r.MEASUREMENT_DAY = CleanedText(row, daycol::MEASUREMENT_DAY);
  r.RAW_MEASUREMENT_DAY = CleanedText(row, daycol::RAW_MEASUREMENT_DAY);
  r.WEEK_DAY = CleanedText(row, daycol::WEEK_DAY);
  r.USER_ID = CleanedText(row, daycol::USER_ID);
  r.GENDAR = CleanedText(row, daycol::GENDAR);
  r.AGE = CleanedText(row, daycol::AGE);
  r.HEIGHT_CM = CleanedText(row, daycol::HEIGHT_CM);
  r.HEIGHT_FEET = CleanedText(row, daycol::HEIGHT_FEET);
  r.HEIGHT_INCH = CleanedText(row, daycol::HEIGHT_INCH);
  r.WEIGHT_KG = CleanedText(row, daycol::WEIGHT_KG);
  r.WEIGHT_PAUND = CleanedText(row, daycol::WEIGHT_PAUND);
  r.TARGET_CAL = CleanedText(row, daycol::TARGET_CAL);
  r.STEP_COUNT = CleanedText(row, daycol::STEP_COUNT);
  r.ENERGY_EXPENDITURE = CleanedText(row, daycol::ENERGY_EXPENDITURE);
  r.ACTIVITY = CleanedText(row, daycol::ACTIVITY);
}

// Only levels 4 to 9 count. If one of their texts cannot be parsed the result is 0 for the whole
// day, not a sum of the readable ones.
double ExerciseOfCsvDay(const CsvDayRecord& record) {
  try {
    std::int32_t level[10] = {};
    for (int i = 4; i <= 9; ++i) level[i] = ParseWholeNumber(record.ACTIVITY_LEVEL[i]);
    return CalcExerciseAmount(level[4], level[5], level[6], level[7], level[8], level[9]);
  } catch (...) {
    return 0;
  }
}

// Returns the number of rows, or -1 on failure. With no rows it returns 0 and leaves `records` as
// it was. Otherwise the vector gets one blank slot more than there are rows: 3 rows give size 4,
// so callers must go by the returned count and not by size().
std::int32_t QVDB_GetChartDataForCSV(const std::string& userId, const std::string& fromDay,
                                     const std::string& toDay, std::vector<CsvDayRecord>& records) {
  return RunDbOperation("QVDB_GetChartDataForCSV", std::int32_t{-1}, [&]() -> std::int32_t {
    // Both statements share this condition, so the count and the rows agree. Days are compared as
    // text with both ends included, which matches date order for "yyyymmdd" texts.
    const std::string where = " FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND [MEASUREMENT_DAY] >= ? AND "
                              "[MEASUREMENT_DAY] <= ?";
    DbStatement count("SELECT count(*)" + where);
    count.BindAll(userId, fromDay, toDay);
    count.Step();
    const auto n = count.IntAt(0);
    if (n == 0) return 0;
    records.clear();
    records.resize(static_cast<std::size_t>(n) + 1);
    // The LatestOfDay flag depends on this order: within a day the highest RECEIVE_ID comes first,
    // then the highest SEQ_NUM. The cast makes 10 rank above 9, which a text comparison would not.
    DbStatement rows("SELECT *" + where +
                     " ORDER BY [MEASUREMENT_DAY], [RECEIVE_ID] DESC, CAST([SEQ_NUM] AS INTEGER) DESC");
    rows.BindAll(userId, fromDay, toDay);
    std::string previousDay;
    // The bound on n keeps the spare last slot blank, and Step ends the loop early if fewer rows
    // arrive.
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) && rows.Step(); ++i) {
      CsvDayRecord& r = records[i];
      r.LatestOfDay = kTrue;
      FillFromRow(rows, r);
      // Rows of one day come newest first: only the first one is the day's.
      if (r.MEASUREMENT_DAY == previousDay) r.LatestOfDay = kFalse;
      previousDay = r.MEASUREMENT_DAY;
      FillLevelsAndEvents(rows, r);
      r.DayStatus.assign(1, '0');
      // A stored amount wins. The computed one reads r.ACTIVITY_LEVEL, so this must stay after
      // FillLevelsAndEvents.
      r.EXERCISE = rows.IsNull(daycol::EXERCISE) ? NumberToText(ExerciseOfCsvDay(r)) : rows.Text(daycol::EXERCISE);
    }
    return static_cast<std::int32_t>(n);
  });
}
