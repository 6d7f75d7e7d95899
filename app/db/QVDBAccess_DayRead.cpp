// Reading the stored days of one download by receive identifier and
// sequence number.
#include "core/NumberText.h"
#include "core/UtilCommon.h"
#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBStatement.h"
#include "db/DayColumns.h"
#include "db/DayRowRead.h"
#include "db/DayUnit.h"
#include "db/QVDBAccess.h"

namespace {

// The profile, totals, levels and events of a download's day; events as
// stored ("9999" for none). A Null unit fails the read.
void FillDayData(const DbStatement& row, CsvDayRecord& d) {
  ReadDayProfile(row, d);
  DropImperialOfMetric(DayUnitOf(CleanedText(row, daycol::SELECT_UNIT)), d);
  for (int i = 0; i < 10; ++i) d.ACTIVITY_LEVEL[i] = CleanedText(row, daycol::kLevels[i]);
  d.ACTIVITY_LEVEL_SMALL = CleanedText(row, daycol::ACTIVITY_LEVEL_SMALL);
  for (int i = 0; i < 10; ++i) d.EVENT[i] = CleanedText(row, daycol::kEvents[i]);
}

}  // namespace

// A missing day also returns kTrue and leaves `record` untouched, so the result alone does not
// tell whether a day was found.
Flag QVDB_GetDayMeasurement(const std::string& receiveId, std::int16_t seqNum, DayRecord& record) {
  return RunDbOperation("QVDB_GetDayMeasurement", kFalse, [&]() -> Flag {
    DbStatement q("SELECT * FROM [DAY_MEASUREMENT] WHERE [RECEIVE_ID] = ? AND [SEQ_NUM] = ? LIMIT 1");
    q.BindAll(receiveId, std::to_string(seqNum));
    if (!q.Step()) return kTrue;
    ReadRecord(q, record, {daycol::EXERCISE});
    // This replaces the DAXOMER value with one settled from the raw flag and the pace, so it has
    // to come after ReadRecord.
    record.DAXOMER = ResolveUnitFlag(TrimBlanks(q.Text(daycol::DAXOMER)), TrimBlanks(q.Text(daycol::PACE_CM)));
    return kTrue;
  });
}

// Appends the matching days to `days`, which must already hold at least one element if rows are
// found: its last element is the spare slot that the first row fills. Starting at size 1, three
// rows fill slots 0 to 2 and leave size 4. An empty seqFrom or seqTo leaves that end of the range
// open. A failure part way keeps the rows already added.
Flag QVDB_GetDayMeasurementDataFromIdAndSeqNum(const std::string& receiveId, const std::string& seqFrom,
                                               const std::string& seqTo, std::vector<CsvDayRecord>& days) {
  return RunDbOperation("QVDB_GetDayMeasurementDataFromIdAndSeqNum", kFalse, [&]() -> Flag {
    std::string sql =
        "SELECT * FROM [DAY_MEASUREMENT] WHERE [RECEIVE_ID] = ? AND [MEASUREMENT_DAY] IS NOT NULL AND "
        "[MEASUREMENT_DAY] <> ''";
    // Compared as numbers, because as text "10" would come before "9".
    if (!seqFrom.empty()) sql += " AND CAST([SEQ_NUM] AS INTEGER) >= ?";
    if (!seqTo.empty()) sql += " AND CAST([SEQ_NUM] AS INTEGER) <= ?";
    sql += " ORDER BY CAST([SEQ_NUM] AS INTEGER)";
    DbStatement q(sql);
    // p numbers the parameters as they are bound, so the upper limit is parameter 2 when seqFrom
    // is empty and 3 otherwise.
    int p = 0;
    q.Bind(++p, receiveId);
    if (!seqFrom.empty()) q.Bind(++p, static_cast<std::int64_t>(ParseWholeNumber(seqFrom)));
    if (!seqTo.empty()) q.Bind(++p, static_cast<std::int64_t>(ParseWholeNumber(seqTo)));
    std::size_t slot = 0;
    bool first = true;
    while (q.Step()) {
      if (first) {
        if (days.empty()) throw DbFailure(dberr::kInvalidArgument, "Subscript out of range");
        slot = days.size() - 1;
        first = false;
      }
      // One slot more for each row, the spare slot staying last.
      days.emplace_back();
      // The slot is reached by index after the vector has grown, since growth can move the
      // elements and a reference taken earlier would dangle.
      FillDayData(q, days[slot++]);
    }
    return kTrue;
  });
}

namespace {

// Both ends belong to the range.
struct ModerateRange {
  std::int32_t low, high;
};

// The levels name columns: only 0 to 9 exist.
ModerateRange ParseModerateRange(const std::string& lowLevel, const std::string& highLevel) {
  const ModerateRange r{ParseWholeNumber(lowLevel), ParseWholeNumber(highLevel)};
  if (r.low < 0 || r.low > 9 || r.high < 0 || r.high > 9)
    throw DbFailure(dberr::kInvalidArgument, "moderate level outside 0..9");
  return r;
}

// Moderate sums the levels of the range, vigorous the levels above it;
// `level(i)` gives the text of level i. The record changes only when every
// level read.
template <class LevelText>
void SumModerate(const ModerateRange& range, LevelText&& level, ChartDayRecord& record) {
  // With low 4 and high 6, moderate is levels 4 to 6 and vigorous 7 to 9. High 9 leaves vigorous
  // at 0, and a low above high leaves moderate at 0. The 64-bit sums cannot overflow from ten
  // 32-bit values.
  std::int64_t moderate = 0, vigorous = 0;
  for (int i = range.low; i <= range.high; ++i) moderate += ParseWholeNumber(level(i));
  for (int i = range.high + 1; i <= 9; ++i) vigorous += ParseWholeNumber(level(i));
  record.MODERATE = std::to_string(moderate);
  record.VIGOROUS = std::to_string(vigorous);
}

}  // namespace

// Returns the number of matching rows, or -1 on failure, which includes a level outside 0 to 9.
// Only the first row is summed; with no row the record stays unchanged.
std::int32_t QVDB_GetModerate(const std::string& receiveId, std::int16_t seqNum, const std::string& lowLevel,
                              const std::string& highLevel, ChartDayRecord& record) {
  return RunDbOperation("QVDB_GetModerate", -1, [&]() -> std::int32_t {
    const ModerateRange range = ParseModerateRange(lowLevel, highLevel);
    DbStatement q("SELECT * FROM [DAY_MEASUREMENT] WHERE [RECEIVE_ID] = ? AND [SEQ_NUM] = ?");
    q.BindAll(receiveId, std::to_string(seqNum));
    std::int32_t rows = 0;
    while (q.Step()) {
      // Further rows are counted for the result but not read.
      if (rows++ > 0) continue;
      SumModerate(range, [&](int i) { return q.Text(daycol::kLevels[i]); }, record);
    }
    return rows;
  });
}

// Does the same sums from the level texts already in `record`, without a query, so its levels must
// be filled beforehand. Returns 1 for the one record handled, or -1 on failure.
std::int32_t QVDB_GetModerateOfChartRow(const std::string& lowLevel, const std::string& highLevel,
                                        ChartDayRecord& record) {
  return RunDbOperation("QVDB_GetModerate", -1, [&]() -> std::int32_t {
    const ModerateRange range = ParseModerateRange(lowLevel, highLevel);
    // Level 0 has a field of its own; Level(i) is asked only for 1 to 9.
    SumModerate(
        range, [&](int i) -> const std::string& { return i == 0 ? record.ACTIVITY_LEVEL_0 : record.Level(i); },
        record);
    return 1;
  });
}
