/*
 * Builds a gap-free list of days for a range and lays the stored rows over it. The measured range
 * is read first to settle the exclusions, then every day gets an empty record, then the database
 * rows are completed with minutes and, for a one-day chart, the block values. A final pass moves
 * the matching row into each day and marks the excluded ones. A failed read ends the work with -1
 * through Failed.
 */
#include "chartdata/ChartDayValues.h"

#include "core/TextTrim.h"
#include "core/CalendarDate.h"
#include "chartdata/ChartNumber.h"
#include "core/TraceLog.h"
#include "db/QVDBAccess.h"

namespace {

std::int32_t Failed(const char* what) {
  WriteTraceLog("2", "CalcStepActMin", what);
  return -1;
}

// count * 4 seconds in minutes, one decimal; 0 for no count.
float EpochMinutes(const std::string& count) {
  if (TrimBlanks(count).empty()) return 0;
  const double c = chartnum::ParseNumberText(count);
  // Zero and negative counts give no minutes. As an example of the conversion, 45 counts are 180
  // seconds, so 3 minutes.
  if (c <= 0) return 0;
  return static_cast<float>(chartnum::ParseNumberText(chartnum::FormatDecimals(c * 4 / 60, 1)));
}

}  // namespace

std::int32_t CalcStepActMin(const std::string& userId, const std::string& startDate, const std::string& endDate,
                            std::vector<ChartDayRecord>& days, Flag exclusions, Flag oneDayChart) {
  // A copy, so neither the overrides nor the moderate range filled in later reach the held
  // request.
  ChartRequestContext request = HeldChartRequest();
  request.userId = userId;
  request.exclusions = exclusions;
  return CalcStepActMin(request, startDate, endDate, days, oneDayChart);
}

std::int32_t CalcStepActMin(ChartRequestContext& ctx, const std::string& startDate, const std::string& endDate,
                            std::vector<ChartDayRecord>& days, Flag oneDayChart) {
  const std::string& userId = ctx.userId;
  std::string firstMeasured, lastMeasured;
  if (GetDataRange(userId, firstMeasured, lastMeasured, kFalse) == kFalse) return Failed("GetDataRange Error");

  // Without a configured limit -1 is used, which a count of 0 steps still exceeds, so no day is
  // excluded for few steps.
  std::string threshold = "-1";
  std::string firstDayDate, lastDayDate;
  if (ctx.exclusions != kFalse) {
    if (!ctx.lowStepCount.empty()) threshold = ctx.lowStepCount;
    if (ctx.excludeFirstDay != kFalse) firstDayDate = firstMeasured;
    if (ctx.excludeLastDay != kFalse) lastDayDate = lastMeasured;
  }
  // Compares text, which works because the dates are written year first with fixed widths. It also
  // keeps the size calculated below from being zero or negative.
  if (startDate > endDate) return 0;

  const CalendarDate start = CalendarDate::Parse(startDate);
  const CalendarDate end = CalendarDate::Parse(endDate);
  // Both ends count: the 1st to the 7th gives 7 records.
  days.assign(static_cast<std::size_t>(end - start + 1), ChartDayRecord{});
  for (std::size_t i = 0; i < days.size(); ++i) {
    const CalendarDate d = start + static_cast<std::int32_t>(i);
    days[i].MEASUREMENT_DAY = d.ToYmd();
    days[i].WEEK_DAY = std::to_string(ToMondayWeekday(d.SundayWeekday()));
    // Days without a row keep this status, the same one that excluded days receive further down.
    days[i].DayStatus = "1";
    days[i].LatestOfDay = kFalse;
  }

  std::vector<ChartDayRecord> rows;
  const std::int32_t read = QVDB_GetChartData(userId, start.ToYmd(), end.ToYmd(), threshold, rows);
  if (read == -1) return Failed("QVDB_GetChartData Error");
  if (read <= 0) rows.clear();

  std::int32_t count = 0;
  for (auto& row : rows) {
    if (row.LatestOfDay == kFalse) continue;
    // Counts days with data before exclusions are applied, so excluded days are part of the
    // returned number.
    ++count;
    if (ctx.moderateFrom.empty()) ctx.moderateFrom = "4";
    if (ctx.moderateTo.empty()) ctx.moderateTo = "7";
    const auto seq = static_cast<std::int16_t>(chartnum::ToWholeNumber(chartnum::ParseNumberText(row.SEQ_NUM)));
    // The levels came with the row: the day is not read again.
    if (QVDB_GetModerateOfChartRow(ctx.moderateFrom, ctx.moderateTo, row) == -1) {
      return Failed("QVDB_GetModerate Error");
    }
    row.ModerateMinutes = EpochMinutes(row.MODERATE);
    row.VigorousMinutes = EpochMinutes(row.VIGOROUS);
    if (oneDayChart != kFalse) {
      TimeBlockRecord block;
      // Needed only for the one-day chart; a day whose block cannot be read fails the whole
      // calculation.
      if (QVDB_GetTimeMeasurementDayBlock(row.RECEIVE_ID, seq, block) == kFalse) {
        return Failed("QVDB_GetTimeMeasurementDayBlock Error");
      }
      row.ACT_LEVEL_BLOCK = block.ACT_LEVEL_BLOCK.Trimmed();
    }
  }

  // Rows come day by day in ascending order, the day's row first.
  const double limit = chartnum::ParseNumberText(threshold);
  // Both lists ascend by date, so this index only moves forward and the rows are not searched from
  // the start for each day.
  std::size_t next = 0;
  for (auto& day : days) {
    while (next < rows.size() && rows[next].MEASUREMENT_DAY < day.MEASUREMENT_DAY) ++next;
    for (std::size_t j = next; j < rows.size() && rows[j].MEASUREMENT_DAY == day.MEASUREMENT_DAY; ++j) {
      if (rows[j].LatestOfDay == kFalse) continue;
      // Replaces the whole record, including the status set above, so the exclusion test has to
      // follow. The limit is inclusive: with 100, a day of exactly 100 steps is excluded.
      day = rows[j];
      if (day.MEASUREMENT_DAY == firstDayDate || day.MEASUREMENT_DAY == lastDayDate ||
          chartnum::ParseNumberText(day.STEP_COUNT) <= limit) {
        day.DayStatus = "1";
      }
      break;
    }
  }
  return count;
}
