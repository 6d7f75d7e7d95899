#include <map>

#include "core/CalendarDate.h"
#include "core/NumberText.h"
#include "core/UnitConvert.h"
#include "db/DBError.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess_Users.h"

namespace {

bool Blank(const std::string& text) { return TrimBlanks(text).empty(); }
std::string OrDefault(const std::string& field, const std::string& fallback) {
  return field.empty() ? fallback : field;
}
// A text read as a whole number or as a number, blank reading as 0.
std::int32_t WholeOrZero(const std::string& text) { return Blank(text) ? 0 : ParseWholeNumber(text); }
double NumberOrZero(const std::string& text) { return Blank(text) ? 0 : ParseNumberText(text); }

// The weekday of a day written as eight digits "yyyymmdd".
std::string WeekdayOfDay(const std::string& day) {
  const bool digits = day.size() == 8 && day.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) throw DbFailure(dberr::kTypeMismatch, "not a day: " + day);
  return GetWeekdayNo(day.substr(0, 4) + "/" + day.substr(4, 2) + "/" + day.substr(6, 2));
}

// The widths the stored day's columns accept.
const std::map<std::string, int, std::less<>>& DayColumnWidths() {
  static const std::map<std::string, int, std::less<>> widths = [] {
    std::map<std::string, int, std::less<>> w;
    DayRecord probe;
    DayRecord::Visit(probe, [&](const char* column, FixedText& field) { w[column] = field.Width(); });
    return w;
  }();
  return widths;
}

// Column values of one new row, appended in one statement. A value longer
// than its column is refused, as the database engine of the program's
// tables refuses it.
class NewRow {
 public:
  void Set(const char* column, const std::string& value) {
    const auto& widths = DayColumnWidths();
    const auto it = widths.find(std::string_view(column));
    if (it != widths.end() && CharCount(value) > it->second)
      throw DbFailure(dberr::kValueTooLong, std::string("value too long for ") + column);
    values_[column] = value;
  }
  void Insert(const char* table) const {
    std::string sql = "INSERT INTO [" + std::string(table) + "] (", marks;
    sql.reserve(values_.size() * 24);
    for (const auto& [column, value] : values_) {
      sql += marks.empty() ? "[" : ", [";
      sql += column;
      sql += ']';
      marks += marks.empty() ? "?" : ", ?";
    }
    sql += ") VALUES (" + marks + ")";
    DbStatement insert(sql);
    int i = 0;
    for (const auto& [column, value] : values_) insert.Bind(++i, value);
    insert.Run();
  }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace

Flag QVDB_SetDayMeasurementForCSV(const std::string& receiveId, std::int16_t seqNum, const UserInfo& user,
                                  const CsvDayRecord& day) {
  return RunDbOperation("QVDB_SetDayMeasurementForCSV", kFalse, [&]() -> Flag {
    NewRow row;
    row.Set("RECEIVE_ID", receiveId);
    row.Set("SEQ_NUM", std::to_string(seqNum));
    row.Set("START_PAGE", "CSV");
    row.Set("PAGE", "CSV");
    row.Set("USER_ID", user.USER_ID);
    row.Set("MEASUREMENT_DAY", day.MEASUREMENT_DAY);
    row.Set("RAW_MEASUREMENT_DAY", day.RAW_MEASUREMENT_DAY);
    row.Set("WEEK_DAY", WeekdayOfDay(day.RAW_MEASUREMENT_DAY));
    row.Set("GENDAR", day.GENDAR);
    row.Set("AGE", day.AGE);

    // Both unit systems are stored: the one the file left out is computed
    // from the file's own fields (never from a value computed here).
    std::string heightCm = day.HEIGHT_CM, feet = day.HEIGHT_FEET, inches = day.HEIGHT_INCH;
    std::string kg = day.WEIGHT_KG, pounds = day.WEIGHT_PAUND;
    try {
      kg = FormatDecimals(ParseNumberText(day.WEIGHT_KG), 1);
    } catch (const std::invalid_argument&) {
      // not a number: kept as it came
    }
    if (Blank(day.HEIGHT_CM))
      heightCm = std::to_string(FeetInchToCm(WholeOrZero(day.HEIGHT_FEET), WholeOrZero(day.HEIGHT_INCH)));
    if (Blank(day.WEIGHT_KG)) kg = FormatDecimals(LbToKg(WholeOrZero(day.WEIGHT_PAUND)), 1);
    if (Blank(day.HEIGHT_FEET)) {
      feet = "0";
      inches = "0";
      CmToFeetInch(std::to_string(WholeOrZero(day.HEIGHT_CM)), feet, inches);
    }
    if (Blank(day.WEIGHT_PAUND)) pounds = FormatDecimals(KgToLbFromDouble(NumberOrZero(day.WEIGHT_KG)), 0);
    row.Set("HEIGHT_CM", heightCm);
    row.Set("HEIGHT_FEET", feet);
    row.Set("HEIGHT_INCH", inches);
    row.Set("WEIGHT_KG", kg);
    row.Set("WEIGHT_PAUND", pounds);
    row.Set("WEIGHT_KG_ORG", "");
    row.Set("WEIGHT_PAUND_ORG", "");

    row.Set("TARGET_CAL", OrDefault(day.TARGET_CAL, user.TARGET_CAL));
    row.Set("ENERGY_EXPENDITURE", day.ENERGY_EXPENDITURE);
    row.Set("ACTIVITY", day.ACTIVITY);
    row.Set("STEP_COUNT", day.STEP_COUNT);
    for (int i = 0; i < 10; ++i) row.Set(("ACTIVITY_LEVEL_" + std::to_string(i)).c_str(), day.ACTIVITY_LEVEL[i]);
    row.Set("ACTIVITY_LEVEL_SMALL", OrDefault(day.ACTIVITY_LEVEL_SMALL, "0"));
    for (int i = 0; i < 10; ++i) row.Set(("EVENT_" + std::to_string(i + 1)).c_str(), OrDefault(day.EVENT[i], "9999"));
    row.Set("LOWER_BOUND", OrDefault(day.LOWER_BOUND, "4"));
    row.Set("UPPER_BOUND", OrDefault(day.UPPER_BOUND, "9"));
    row.Set("TARGET_TIME", OrDefault(day.TARGET_TIME, user.TARGET_ACTMIN));
    row.Set("PACE_CM", OrDefault(day.PACE_CM, "0"));
    std::string paceFeet = "0", paceInch = "0";
    if (!Blank(day.PACE_CM)) CmToFeetInch(day.PACE_CM, paceFeet, paceInch);
    row.Set("PACE_FEET", paceFeet);
    row.Set("PACE_INCH", paceInch);
    row.Set("TARGET_STEP", OrDefault(day.TARGET_STEP, user.TARGET_STEP));
    row.Set("DISPLAY_MODE", "");
    row.Set("MEASUREMENT_MODE", OrDefault(day.MEASUREMENT_MODE, "0"));
    row.Set("ACCUMULATION_TIME", OrDefault(day.ACCUMULATION_TIME, "0"));
    row.Set("DISTANCE_KM", OrDefault(day.DISTANCE_KM, "0"));
    std::string miles = "0";
    if (!Blank(day.DISTANCE_KM)) KmToMile(day.DISTANCE_KM, miles);
    row.Set("DISTANCE_MILE", miles);
    row.Set("SELECT_TARGET", "0");
    row.Set("SELECT_UNIT", day.WEIGHT_PAUND.empty() ? "0" : "1");
    row.Set("DAXOMER", OrDefault(day.DAXOMER, "0"));
    row.Set("MEMORY_LOCK", OrDefault(day.MEMORY_LOCK, "0"));
    row.Set("REMARK", "");
    row.Set("EXERCISE", day.EXERCISE.empty() ? NumberToText(ExerciseOfCsvDay(day)) : day.EXERCISE);
    row.Insert("DAY_MEASUREMENT");
    return kTrue;
  });
}

Flag QVDB_SetTimeMeasurementBlockForCSV(const std::string& receiveId, std::int16_t seqNum, const UserInfo&,
                                        const CsvDayRecord& day) {
  return RunDbOperation("QVDB_SetTimeMeasurementBlockForCSV", kFalse, [&]() -> Flag {
    DbStatement insert(
        "INSERT INTO [TIME_MEASUREMENT_BLOCK] ([RECEIVE_ID], [SEQ_NUM], [ACT_LEVEL_BLOCK], [MEASUREMENT_MODE]) "
        "VALUES (?, ?, ?, ?)");
    insert.BindAll(receiveId, std::to_string(seqNum), day.ACT_LEVEL_BLOCK, OrDefault(day.MEASUREMENT_MODE, "0"));
    insert.Run();
    return kTrue;
  });
}
