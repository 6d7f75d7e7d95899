/*
 * Brings a user's profile row up to date from a downloaded day or from an imported CSV day. Both
 * paths first find the row, then gather column values in an SqlAssignments and write them with one
 * UpdateRow at the end, so an error while a value is being worked out leaves the row as it was.
 * Columns that are not set keep their stored values, which is how targets are preserved.
 */
#include "core/NumberText.h"
#include "core/QVIniAccess.h"
#include "core/UnitConvert.h"
#include "core/TraceLog.h"
#include "db/DBError.h"
#include "db/DBQueryParts.h"
#include "db/DayUnit.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"
#include "records/DxKinds.h"
#include "records/FlashDataRecord.h"
#include "records/FlashManageRecord.h"

namespace {

std::string Whole(std::int64_t v) { return std::to_string(v); }

// A text read as a whole number, blank reading as 0; anything else that is
// not a number fails.
std::int32_t WholeOrZero(const std::string& text) {
  return TrimBlanks(text).empty() ? 0 : ParseWholeNumber(text);
}

bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }

}  // namespace

Flag QVDB_UpdateUserData(const std::string& userId, const std::string& receiveId, const FlashManageRecord& manage,
                         const FlashDataRecord& day, Flag keepTargets, std::int32_t ringSize) {
  return RunDbOperation("QVDB_UpdateUserData", kFalse, [&]() -> Flag {
    const auto rowid = FindFirstRow("USER", "USER_ID", userId);
    // An unknown user gives kFalse without raising a database failure.
    if (!rowid) return kFalse;
    const bool imperial = UnitOfDeviceFlag(day.UnitFlag) == DayUnit::Imperial;
    SqlAssignments row;
    row.Set("GENDAR", Whole(day.Gender));
    row.Set("AGE", Whole(day.Age));
    const std::string heightCm = Whole(day.Height);
    row.Set("HEIGHT_CM", heightCm);
    std::string feet, inches;
    // For a metric device both texts stay empty and are still written, so feet and inches from an
    // earlier imperial download do not linger beside the new height.
    if (imperial) CmToFeetInch(heightCm, feet, inches);
    row.Set("HEIGHT_FEET", feet);
    row.Set("HEIGHT_INCH", inches);
    // Whole kilograms, a point and the tenths byte, read back as a number:
    // a tenths byte above 9 reads as further decimals.
    row.Set("WEIGHT_KG", FormatDecimals(ParseNumberText(Whole(day.Weight) + "." + Whole(day.WeightDecimal)), 1));
    row.Set("WEIGHT_PAUND", imperial ? Whole(day.WeightPound) : std::string());
    row.Set("LAST_RECEIVE_ID", receiveId);

    std::int32_t lastPage = manage.PageNow;
    if (manage.MemorySetting == 1) {
      // Both end pages count: start 10 and now 14 give 5. If the current page lies before the
      // start, as with start 120 and now 5, the count is -114 until WrapPageCount corrects it with
      // the ring size. Only a count above MemoryDays moves LAST_PAGE to PageEnd; an equal count
      // keeps PageNow.
      const auto count = static_cast<std::int16_t>(manage.PageNow - manage.PageStart + 1);
      if (WrapPageCount(count, ringSize) > manage.MemoryDays) lastPage = manage.PageEnd;
    }
    row.Set("LAST_PAGE", Whole(lastPage));

    if (keepTargets == kFalse) {
      // The version is trimmed because the comparisons below are exact. The calorie target is
      // written for every version, steps for all but one, and active minutes for two.
      const std::string version = TrimBlanks(manage.VersionText);
      row.Set("TARGET_CAL", Whole(day.TargetActivityCal));
      if (version != Ini_GetDXKRNumber()) row.Set("TARGET_STEP", Whole(day.TargetStep));
      if (version == Ini_GetDXVEROJpnNumber() || version == Ini_GetDXVEROEngNumber())
        row.Set("TARGET_ACTMIN", Whole(day.TargetTime));
    }
    row.UpdateRow("USER", *rowid);
    return kTrue;
  });
}

std::int16_t UpdateUserData(const std::string& userId, const std::string& receiveId, const FlashManageRecord& manage,
                            const FlashDataRecord& day, Flag keepTargets, std::int32_t ringSize) {
  // A missing user and a database failure both arrive as kFalse, so both become kUpdateFailed.
  if (QVDB_UpdateUserData(userId, receiveId, manage, day, keepTargets, ringSize) == kFalse) {
    WriteTraceLog("2", "UpdateUserData", "QVDB_UpdateUserData Error");
    return UserOperationResult::kUpdateFailed;
  }
  return UserOperationResult::kDone;
}

Flag QVDB_UpdateUserDataForCSV(const std::string& userId, const CsvDayRecord& day) {
  return RunDbOperation("QVDB_UpdateUserDataForCSV", kFalse, [&]() -> Flag {
    const auto rowid = FindFirstRow("USER", "USER_ID", userId);
    if (!rowid) return kFalse;
    SqlAssignments row;
    row.Set("GENDAR", day.GENDAR);
    row.Set("AGE", day.AGE);
    // A file may give the height in feet and inches only, or the weight in
    // pounds only: the metric column is then computed from them.
    row.Set("HEIGHT_CM", Blank(day.HEIGHT_CM)
                             ? Whole(FeetInchToCm(WholeOrZero(day.HEIGHT_FEET), WholeOrZero(day.HEIGHT_INCH)))
                             : day.HEIGHT_CM);
    row.Set("HEIGHT_FEET", day.HEIGHT_FEET);
    row.Set("HEIGHT_INCH", day.HEIGHT_INCH);
    std::string kg = day.WEIGHT_KG;
    // With kilograms and pounds both blank, 0 pounds is converted and replaces the stored weight;
    // the height above behaves the same way.
    if (Blank(day.WEIGHT_KG)) {
      kg = FormatDecimals(LbToKg(WholeOrZero(day.WEIGHT_PAUND)), 1);
    } else {
      // Only a text that is not a number is tolerated here; any other exception ends the update
      // before the row is written.
      try {
        kg = FormatDecimals(ParseNumberText(day.WEIGHT_KG), 1);
      } catch (const std::invalid_argument&) {
        // not a number: written as held
      }
    }
    row.Set("WEIGHT_KG", kg);
    row.Set("WEIGHT_PAUND", day.WEIGHT_PAUND);
    // A blank target leaves the stored one alone. With DAXOMER "2", for example, steps are updated
    // but TARGET_TIME is ignored even when filled.
    if (!Blank(day.TARGET_CAL)) row.Set("TARGET_CAL", day.TARGET_CAL);
    if ((day.DAXOMER == "1" || day.DAXOMER == "2" || day.DAXOMER == "3") && !Blank(day.TARGET_STEP))
      row.Set("TARGET_STEP", day.TARGET_STEP);
    if (day.DAXOMER == "1" && !Blank(day.TARGET_TIME)) row.Set("TARGET_ACTMIN", day.TARGET_TIME);
    row.UpdateRow("USER", *rowid);
    return kTrue;
  });
}
