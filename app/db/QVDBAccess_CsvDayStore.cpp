/*
 * Writes one imported CSV day to the database as a day row and as an activity block row, both
 * under the same receive identifier and sequence number. The day row is assembled column by column
 * from the file's fields; gaps are filled from the other unit system, from the user's targets or
 * from fixed defaults. The insert comes last, so a value that cannot be converted fails the call
 * before anything is written.
 */
#include "core/CalendarDate.h"
#include "core/NumberText.h"
#include "core/UnitConvert.h"
#include "db/DBError.h"
#include "db/DayColumns.h"
#include "db/DayUnit.h"
#include "db/NewDayRow.h"
#include "db/QVDBAccess_Users.h"

namespace {

bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }
// Only a truly empty text takes the fallback; a text made of blanks counts as given, unlike in
// Blank.
std::string OrDefault(const std::string& field, const std::string& fallback) {
  return field.empty() ? fallback : field;
}
// A text read as a whole number or as a number, blank reading as 0.
std::int32_t WholeOrZero(const std::string& text) { return Blank(text) ? 0 : ParseWholeNumber(text); }
double NumberOrZero(const std::string& text) { return Blank(text) ? 0 : ParseNumberText(text); }

// The weekday of a day written as eight digits "yyyymmdd".
std::string WeekdayOfDay(const std::string& day) {
  // This checks the shape only, so "20240230" passes on to GetWeekdayNo. It also guarantees that
  // the substr calls below have enough characters: "20240105" becomes "2024/01/05".
  const bool digits = day.size() == 8 && day.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) throw DbFailure(dberr::kTypeMismatch, "not a day: " + day);
  return GetWeekdayNo(day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2));
}

}  // namespace

// Returns kTrue once the row is inserted and kFalse when a step fails.
Flag QVDB_SetDayMeasurementForCSV(const std::string& receiveId, std::int16_t seqNum, const UserInfo& user,
                                  const CsvDayRecord& day) {
  return RunDbOperation("QVDB_SetDayMeasurementForCSV", kFalse, [&]() -> Flag {
    NewDayRow row;
    row.Set(daycol::RECEIVE_ID, receiveId);
    row.Set(daycol::SEQ_NUM, std::to_string(seqNum));
    row.Set(daycol::START_PAGE, "CSV");
    row.Set(daycol::PAGE, "CSV");
    row.Set(daycol::USER_ID, user.USER_ID);
    row.Set(daycol::MEASUREMENT_DAY, day.MEASUREMENT_DAY);
    row.Set(daycol::RAW_MEASUREMENT_DAY, day.RAW_MEASUREMENT_DAY);
    // The weekday follows the raw day, not MEASUREMENT_DAY, and a raw day that is not eight digits
    // makes the whole call fail.
    row.Set(daycol::WEEK_DAY, WeekdayOfDay(day.RAW_MEASUREMENT_DAY));
    row.Set(daycol::GENDAR, day.GENDAR);
    row.Set(daycol::AGE, day.AGE);

    // Both unit systems are stored: the one the file left out is computed
    // from the file's own fields (never from a value computed here).
    std::string heightCm = day.HEIGHT_CM, feet = day.HEIGHT_FEET, inches = day.HEIGHT_INCH;
    std::string kg = day.WEIGHT_KG, pounds = day.WEIGHT_PAUND;
    try {
      // A numeric weight is stored with one decimal. Only invalid_argument is tolerated; another
      // exception ends the call. Whatever happens here to a blank weight is overwritten below,
      // where it is computed from pounds.
      kg = FormatDecimals(ParseNumberText(day.WEIGHT_KG), 1);
    } catch (const std::invalid_argument&) {
      // not a number: kept as it came
    }
    // The tests look at the fields of `day`, not at the local copies, so one computed value never
    // feeds another. 5 feet 7 inches without centimetres gives about 170 cm; with both systems
    // blank, both conversions start from 0.
    if (Blank(day.HEIGHT_CM))
      heightCm = std::to_string(FeetInchToCm(WholeOrZero(day.HEIGHT_FEET), WholeOrZero(day.HEIGHT_INCH)));
    if (Blank(day.WEIGHT_KG)) kg = FormatDecimals(LbToKg(WholeOrZero(day.WEIGHT_PAUND)), 1);
    // HEIGHT_FEET alone decides: when it is blank, an inch value given by the file is dropped and
    // both parts come from the centimetres.
    if (Blank(day.HEIGHT_FEET)) {
      feet = "0";
      inches = "0";
      CmToFeetInch(std::to_string(WholeOrZero(day.HEIGHT_CM)), feet, inches);
    }
    if (Blank(day.WEIGHT_PAUND)) pounds = FormatDecimals(KgToLbFromDouble(NumberOrZero(day.WEIGHT_KG)), 0);
    row.Set(daycol::HEIGHT_CM, heightCm);
    row.Set(daycol::HEIGHT_FEET, feet);
    row.Set(daycol::HEIGHT_INCH, inches);
    row.Set(daycol::WEIGHT_KG, kg);
    row.Set(daycol::WEIGHT_PAUND, pounds);
    row.Set(daycol::WEIGHT_KG_ORG, "");
    row.Set(daycol::WEIGHT_PAUND_ORG, "");

    // The file's own target comes first and the user's current one only fills a gap; TARGET_TIME
    // and TARGET_STEP below follow the same rule.
    row.Set(daycol::TARGET_CAL, OrDefault(day.TARGET_CAL, user.TARGET_CAL));
    row.Set(daycol::ENERGY_EXPENDITURE, day.ENERGY_EXPENDITURE);
    row.Set(daycol::ACTIVITY, day.ACTIVITY);
    row.Set(daycol::STEP_COUNT, day.STEP_COUNT);
    for (int i = 0; i < 10; ++i) row.Set(daycol::kLevels[i], day.ACTIVITY_LEVEL[i]);
    row.Set(daycol::ACTIVITY_LEVEL_SMALL, OrDefault(day.ACTIVITY_LEVEL_SMALL, "0"));
    // An empty event is stored as "9999", the mark that the CSV read turns back into an empty
    // text.
    for (int i = 0; i < 10; ++i) row.Set(daycol::kEvents[i], OrDefault(day.EVENT[i], "9999"));
    // 4 and 9 are also the first and last level that enter the exercise amount.
    row.Set(daycol::LOWER_BOUND, OrDefault(day.LOWER_BOUND, "4"));
    row.Set(daycol::UPPER_BOUND, OrDefault(day.UPPER_BOUND, "9"));
    row.Set(daycol::TARGET_TIME, OrDefault(day.TARGET_TIME, user.TARGET_ACTMIN));
    row.Set(daycol::PACE_CM, OrDefault(day.PACE_CM, "0"));
    std::string paceFeet = "0", paceInch = "0";
    // A blank pace skips the conversion and leaves both parts at "0"; the miles below are handled
    // the same way.
    if (!Blank(day.PACE_CM)) CmToFeetInch(day.PACE_CM, paceFeet, paceInch);
    row.Set(daycol::PACE_FEET, paceFeet);
    row.Set(daycol::PACE_INCH, paceInch);
    row.Set(daycol::TARGET_STEP, OrDefault(day.TARGET_STEP, user.TARGET_STEP));
    row.Set(daycol::DISPLAY_MODE, "");
    row.Set(daycol::MEASUREMENT_MODE, OrDefault(day.MEASUREMENT_MODE, "0"));
    row.Set(daycol::ACCUMULATION_TIME, OrDefault(day.ACCUMULATION_TIME, "0"));
    row.Set(daycol::DISTANCE_KM, OrDefault(day.DISTANCE_KM, "0"));
    std::string miles = "0";
    if (!Blank(day.DISTANCE_KM)) KmToMile(day.DISTANCE_KM, miles);
    row.Set(daycol::DISTANCE_MILE, miles);
    row.Set(daycol::SELECT_TARGET, "0");
    row.Set(daycol::SELECT_UNIT, SelectUnitText(ImportedDayUnit(day)));
    row.Set(daycol::DAXOMER, OrDefault(day.DAXOMER, "0"));
    row.Set(daycol::MEMORY_LOCK, OrDefault(day.MEMORY_LOCK, "0"));
    row.Set(daycol::REMARK, "");
    // An amount given by the file is stored as it came. Otherwise it is computed from levels 4 to
    // 9, giving 0 when one of them is unreadable.
    row.Set(daycol::EXERCISE, day.EXERCISE.empty() ? NumberToText(ExerciseOfCsvDay(day)) : day.EXERCISE);
    row.Insert("DAY_MEASUREMENT");
    return kTrue;
  });
}

// The row carries the same RECEIVE_ID and SEQ_NUM as the day's own row. That pair is the link
// between the two tables, so both calls must be given the same numbers. The user argument plays no
// part.
Flag QVDB_SetTimeMeasurementBlockForCSV(const std::string& receiveId, std::int16_t seqNum, const UserInfo&,
                                        const CsvDayRecord& day) {
  return RunDbOperation("QVDB_SetTimeMeasurementBlockForCSV", kFalse, [&]() -> Flag {
    NewDayRow row;
    row.Add(daycol::RECEIVE_ID, receiveId);
    row.Add(daycol::SEQ_NUM, std::to_string(seqNum));
    row.Add(daycol::ACT_LEVEL_BLOCK, day.ACT_LEVEL_BLOCK);
    row.Add(daycol::MEASUREMENT_MODE, OrDefault(day.MEASUREMENT_MODE, "0"));
    row.Insert("TIME_MEASUREMENT_BLOCK");
    return kTrue;
  });
}
