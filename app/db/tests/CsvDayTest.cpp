// Day records of the CSV export, imported days with their defaults and
// completed units, and the profile updates after an import or a download.
#include <gtest/gtest.h>

#include "core/QVIniAccess.h"
#include "db/CommonADO.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"
#include "testsupport/db/UserFixtures.h"
#include "records/DxKinds.h"
#include "records/FlashDataRecord.h"
#include "records/FlashManageRecord.h"
#include "seams/MessageBoxes.h"

using vt::test::AddDay;
using vt::test::AddUser;
using vt::test::InstalledDatabase;

namespace {

// The page ring of a VERO device set to Japanese (normal logic).
constexpr std::int32_t kVeroJapaneseRing = 240;

// Reads one column of one stored day as text. The default key, R000000050 with number 1, is the
// one DefaultsAndCompletedUnits stores under, so its cases give just a column name. The names are
// pasted straight into the SQL, so pass literals without quotes or brackets.
std::string Column(InstalledDatabase& db, const std::string& column, const std::string& receiveId = "R000000050",
                   const std::string& seq = "1") {
  return db.Scalar("SELECT [" + column + "] FROM [DAY_MEASUREMENT] WHERE [RECEIVE_ID] = '" + receiveId +
                   "' AND [SEQ_NUM] = '" + seq + "'");
}

// Trimming in the query drops any blanks that pad a column, so expectations hold the bare text.
// The price is that a column of blanks and an empty one look the same here.
std::string UserColumn(InstalledDatabase& db, const std::string& column) {
  return db.Scalar("SELECT trim([" + column + "]) FROM [USER] WHERE [USER_ID] = 'U000000001'");
}

CsvDayRecord ImportedDay() {
  CsvDayRecord d;
  d.MEASUREMENT_DAY = "20240106";
  d.RAW_MEASUREMENT_DAY = "20240105";
  d.GENDAR = "1";
  d.AGE = "40";
  d.HEIGHT_CM = "170";
  d.HEIGHT_FEET = "5";
  d.HEIGHT_INCH = "7";
  d.WEIGHT_KG = "65";
  d.WEIGHT_PAUND = "143";
  d.STEP_COUNT = "8000";
  d.ENERGY_EXPENDITURE = "2100";
  d.ACTIVITY = "300";
  // Each level needs a number, because ExerciseOfCsvDay gives 0 for the whole day as soon as one
  // level is empty.
  for (auto& l : d.ACTIVITY_LEVEL) l = "0";
  d.ACTIVITY_LEVEL[4] = "900";  // 60 minutes at 3.6 METs
  d.ACT_LEVEL_BLOCK = "0,1,2";
  return d;
}

// Fields of an imported day set to values, and the columns expected then.
struct FieldCase {
  const char* what;
  // Pointers to members let a table row name the field to overwrite. They are applied over
  // ImportedDay, so a case lists just what differs from it, and an empty list tests the base
  // record itself.
  std::vector<std::pair<std::string CsvDayRecord::*, std::string>> fields;
  // Column name and expected text. The comparison is on text, so "65.0" and "65" are different
  // results.
  std::vector<std::pair<std::string, std::string>> stored;
};

// These targets (250, 9000, 45) differ from the 300, 8000 and 60 expected of the fixture's user
// row, so a stored target shows which of the two it came from.
UserInfo Importer() {
  UserInfo u;
  u.USER_ID = "U000000001";
  u.TARGET_CAL = "250";
  u.TARGET_STEP = "9000";
  u.TARGET_ACTMIN = "45";
  return u;
}

}  // namespace

// Six rows are stored and four belong to the result: one row is of another user and one lies a day
// after the period. Days come in rising order, and within a day the newer download and the higher
// number come first, so the first row of 20240101 is the one marked as latest.
TEST(CsvExportDays, RowsOfAPeriodWithTheNewestRowOfEachDayMarked) {
  InstalledDatabase db;
  // char(0) puts a NUL inside the stored text. The weight must end there, while the level must
  // come back with the NUL and what follows it. The 9999 in EVENT_10 must read as an empty event.
  AddDay(db, "R000000001", "1", "U000000001", "20240101", "[WEIGHT_KG], [ACTIVITY_LEVEL_5], [EVENT_10]",
         "'65.0' || char(0) || 'x', '12' || char(0) || '3', '9999'");
  AddDay(db, "R000000002", "4", "U000000001", "20240101");
  // Unit 0 marks a metric row, so the stored 5 feet and 150 pounds must come back empty. The Null
  // exercise is a different case from the empty text in the next row.
  AddDay(db, "R000000002", "10", "U000000001", "20240102", "[SELECT_UNIT], [HEIGHT_FEET], [WEIGHT_PAUND], [EXERCISE]",
         "'0', '5', '150', NULL");
  // Numbers 9 and 10 share a day. Compared as text "9" would come after "10" and take first place
  // in the falling order; compared as numbers, 10 does.
  AddDay(db, "R000000002", "9", "U000000001", "20240102", "[DAXOMER], [PACE_CM], [EXERCISE], [SELECT_UNIT]",
         "'0', '70', '', NULL");
  AddDay(db, "R000000002", "11", "U000000002", "20240101");
  AddDay(db, "R000000002", "12", "U000000001", "20240103");
  platform::ScopedScriptedBoxes boxes;

  std::vector<CsvDayRecord> days;
  // The return value counts the rows, while the vector holds one more element than that. Loops
  // over the result must use the count and not size().
  ASSERT_EQ(QVDB_GetChartDataForCSV("U000000001", "20240101", "20240102", days), 4);
  ASSERT_EQ(days.size(), 5u);
  EXPECT_EQ(days[0].RECEIVE_ID, "R000000002");
  EXPECT_EQ(days[0].LatestOfDay, kTrue);
  EXPECT_EQ(days[1].RECEIVE_ID, "R000000001");
  EXPECT_EQ(days[1].LatestOfDay, kFalse);
  EXPECT_EQ(days[1].WEIGHT_KG, "65.0") << "cut at the NUL";
  // The explicit length of 4 keeps the constructor from stopping at the NUL. The literal is split
  // because "\03" would be read as a single octal escape instead of a NUL and the digit 3.
  EXPECT_EQ(days[1].ACTIVITY_LEVEL[5], std::string("12\0" "3", 4)) << "levels are only trimmed";
  EXPECT_EQ(days[1].EVENT[9], "") << "no event";
  EXPECT_EQ(days[1].EXERCISE, "1.5       ") << "the stored text unchanged";

  EXPECT_EQ(days[2].SEQ_NUM, "10") << "sequence numbers order as numbers";
  EXPECT_EQ(days[2].HEIGHT_FEET, "") << "metric row";
  EXPECT_EQ(days[2].WEIGHT_PAUND, "");
  EXPECT_EQ(days[2].EXERCISE, "0") << "Null computed from the levels";
  EXPECT_EQ(days[3].DAXOMER, "2") << "a KR code with a stride reads as TQ";
  EXPECT_EQ(days[3].EXERCISE, "") << "an empty stored amount stays";
  EXPECT_EQ(days[3].HEIGHT_FEET, "") << "Null unit keeps the stored texts, here blank";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(days[i].DayStatus, "0");
  EXPECT_TRUE(boxes->Shown().empty());

  // A period without rows gives 0 and leaves the caller's vector as it was, so old contents are no
  // sign of a hit.
  std::vector<CsvDayRecord> kept(1);
  kept[0].RECEIVE_ID = "keep";
  EXPECT_EQ(QVDB_GetChartDataForCSV("U000000001", "20240201", "20240229", kept), 0);
  EXPECT_EQ(kept[0].RECEIVE_ID, "keep");

  // A Null step count, unlike the Null unit and exercise above, makes the whole read fail with -1
  // and one message box.
  db.Exec("UPDATE [DAY_MEASUREMENT] SET [STEP_COUNT] = NULL WHERE [SEQ_NUM] = '4'");
  EXPECT_EQ(QVDB_GetChartDataForCSV("U000000001", "20240101", "20240102", days), -1);
  EXPECT_EQ(boxes->Shown().size(), 1u);
}

TEST(CsvExportDays, ExerciseOfARecordFromItsLevels) {
  CsvDayRecord d = ImportedDay();
  // Only level index 4 is above zero: one hour at 3.6 METs gives 3.6.
  EXPECT_DOUBLE_EQ(ExerciseOfCsvDay(d), 3.6);
  d.ACTIVITY_LEVEL[9] = "";
  EXPECT_EQ(ExerciseOfCsvDay(d), 0) << "a level that is no number gives 0";
}

TEST(CsvImportDays, DefaultsAndCompletedUnits) {
  using R = CsvDayRecord;
  // Some values follow from arithmetic. Seven inches alone are 17.78 cm, stored as 18, yet feet
  // and inches are then both stored as 0. A stride of 75 cm is 29.5 inches, rounded to 30 and
  // stored as 2 feet 6. Five kilometres are 3.107 miles, stored as 3.1. Both 65 and 65.3 kg give
  // 144 pounds when the pounds are missing. In the weight cases the unit is 1 when any pounds text
  // came, even one blank, and 0 when it was empty.
  const FieldCase cases[] = {
      {"all units given",
       {},
       {{"HEIGHT_CM", "170"},
        {"HEIGHT_FEET", "5"},
        {"HEIGHT_INCH", "7"},
        {"WEIGHT_KG", "65.0"},
        {"WEIGHT_PAUND", "143"},
        {"SELECT_UNIT", "1"},
        {"START_PAGE", "CSV"},
        {"PAGE", "CSV"},
        {"WEEK_DAY", "5"},
        {"USER_ID", "U000000001"},
        {"SELECT_TARGET", "0"},
        {"REMARK", ""},
        {"WEIGHT_KG_ORG", ""}}},
      {"centimetres from feet and inches",
       {{&R::HEIGHT_CM, " "}},
       {{"HEIGHT_CM", "170"}, {"HEIGHT_FEET", "5"}, {"HEIGHT_INCH", "7"}}},
      {"feet and inches from centimetres",
       {{&R::HEIGHT_FEET, ""}, {&R::HEIGHT_INCH, "11"}},
       {{"HEIGHT_FEET", "5"}, {"HEIGHT_INCH", "7"}}},
      {"inches alone", {{&R::HEIGHT_CM, ""}, {&R::HEIGHT_FEET, ""}}, {{"HEIGHT_CM", "18"}, {"HEIGHT_FEET", "0"}, {"HEIGHT_INCH", "0"}}},
      {"kilograms from pounds", {{&R::WEIGHT_KG, ""}}, {{"WEIGHT_KG", "65.0"}, {"SELECT_UNIT", "1"}}},
      {"pounds from whole kilograms",
       {{&R::WEIGHT_KG, "65.3"}, {&R::WEIGHT_PAUND, ""}},
       {{"WEIGHT_PAUND", "144"}, {"WEIGHT_KG", "65.3"}, {"SELECT_UNIT", "0"}}},
      {"no weight at all",
       {{&R::WEIGHT_KG, ""}, {&R::WEIGHT_PAUND, ""}},
       {{"WEIGHT_KG", "0.0"}, {"WEIGHT_PAUND", "0"}, {"SELECT_UNIT", "0"}}},
      {"pounds of one blank", {{&R::WEIGHT_PAUND, " "}}, {{"SELECT_UNIT", "1"}, {"WEIGHT_PAUND", "144"}}},
      {"targets from the user",
       {{&R::TARGET_CAL, ""}, {&R::TARGET_STEP, ""}, {&R::TARGET_TIME, " "}},
       {{"TARGET_CAL", "250"}, {"TARGET_STEP", "9000"}, {"TARGET_TIME", " "}}},
      {"empty stride and distance",
       {},
       {{"PACE_CM", "0"}, {"PACE_FEET", "0"}, {"PACE_INCH", "0"}, {"DISTANCE_KM", "0"}, {"DISTANCE_MILE", "0"}}},
      {"stride and distance given",
       {{&R::PACE_CM, "75"}, {&R::DISTANCE_KM, "5"}},
       {{"PACE_FEET", "2"}, {"PACE_INCH", "6"}, {"DISTANCE_MILE", "3.1"}}},
      {"exercise computed when empty", {}, {{"EXERCISE", "3.6"}}},
      {"exercise as given", {{&R::EXERCISE, "2.5"}}, {{"EXERCISE", "2.5"}}},
      {"fixed defaults",
       {},
       {{"EVENT_1", "9999"},
        {"EVENT_10", "9999"},
        {"ACTIVITY_LEVEL_SMALL", "0"},
        {"LOWER_BOUND", "4"},
        {"UPPER_BOUND", "9"},
        {"MEASUREMENT_MODE", "0"},
        {"ACCUMULATION_TIME", "0"},
        {"DAXOMER", "0"},
        {"MEMORY_LOCK", "0"},
        {"DISPLAY_MODE", ""}}},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new database for each case, since every case stores under the same download id and number
    // and must not meet the row of the one before.
    InstalledDatabase db;
    CsvDayRecord day = ImportedDay();
    // Writes through the member pointer, replacing the base value before the day is stored.
    for (const auto& [field, value] : c.fields) day.*field = value;
    ASSERT_EQ(QVDB_SetDayMeasurementForCSV("R000000050", 1, Importer(), day), kTrue);
    for (const auto& [column, value] : c.stored) EXPECT_EQ(Column(db, column), value) << column;
  }
}

// The block is checked at two lengths: a short text, and 3000 characters that must arrive uncut.
// An empty measurement mode is stored as 0, a given one as it is.
TEST(CsvImportDays, BlockRowStoredAsItCame) {
  InstalledDatabase db;
  CsvDayRecord day = ImportedDay();
  ASSERT_EQ(QVDB_SetTimeMeasurementBlockForCSV("R000000050", 7, Importer(), day), kTrue);
  day.MEASUREMENT_MODE = "1";
  day.ACT_LEVEL_BLOCK = std::string(3000, '1');
  ASSERT_EQ(QVDB_SetTimeMeasurementBlockForCSV("R000000050", 8, Importer(), day), kTrue);
  EXPECT_EQ(db.Scalar("SELECT [ACT_LEVEL_BLOCK] || '|' || [MEASUREMENT_MODE] FROM [TIME_MEASUREMENT_BLOCK] WHERE "
                      "[SEQ_NUM] = '7'"),
            "0,1,2|0");
  EXPECT_EQ(db.Scalar("SELECT length([ACT_LEVEL_BLOCK]) || '|' || [MEASUREMENT_MODE] FROM [TIME_MEASUREMENT_BLOCK] "
                      "WHERE [SEQ_NUM] = '8'"),
            "3000|1");
}

TEST(CsvImportDays, InputThatCannotBeStoredFailsWithOneBox) {
  struct Case {
    const char* what;
    std::string CsvDayRecord::*field;
    std::string value;
  };
  // The first value is eight characters long but not eight digits, so a check of the length alone
  // would let it pass. The second has eight digits but names 31 February. The last is seven
  // characters of step count, too long for its column.
  const Case cases[] = {
      {"day not written as eight digits", &CsvDayRecord::RAW_MEASUREMENT_DAY, "2024-1-5"},
      {"day that does not exist", &CsvDayRecord::RAW_MEASUREMENT_DAY, "20240231"},
      {"feet that are no number", &CsvDayRecord::HEIGHT_FEET, "five"},
      {"text longer than its column", &CsvDayRecord::STEP_COUNT, "1234567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstalledDatabase db;
    platform::ScopedScriptedBoxes boxes;
    CsvDayRecord day = ImportedDay();
    day.*c.field = c.value;
    // Feet are read only when there are no centimetres; with 170 in place they would be replaced
    // by the computed 5 and the bad text would go unnoticed.
    if (c.field == &CsvDayRecord::HEIGHT_FEET) day.HEIGHT_CM = "";
    EXPECT_EQ(QVDB_SetDayMeasurementForCSV("R000000050", 1, Importer(), day), kFalse);
    EXPECT_EQ(boxes->Shown().size(), 1u);
    // The failed call must leave no partial row behind.
    EXPECT_EQ(db.Scalar("SELECT count(*) FROM [DAY_MEASUREMENT]"), "0");
  }
}

// Runs one file twice, first with a bad day and then intact, to show that days, blocks, the
// history row and the user's profile are stored together or not at all.
TEST(CsvImportDays, OneFileIsStoredWholeOrNotAtAll) {
  InstalledDatabase db;
  AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
  platform::ScopedScriptedBoxes boxes;
  std::vector<CsvDayRecord> days(4, ImportedDay());
  // StoreImportedDays takes only days with this flag set. ImportedDay leaves it alone, which the
  // last part of the test relies on.
  for (auto& d : days) d.LatestOfDay = kTrue;
  days[1].RAW_MEASUREMENT_DAY = days[1].MEASUREMENT_DAY = "20240106";
  days[2].LatestOfDay = kFalse;  // no data on that line: not stored, not counted
  days[3].RAW_MEASUREMENT_DAY = days[3].MEASUREMENT_DAY = "20240107";
  days[3].AGE = "41";

  std::vector<CsvDayRecord> failing = days;
  // The bad day sits last on purpose: two good days go through before it, so the counts of 0 below
  // show that rows already written are taken back.
  failing[3].RAW_MEASUREMENT_DAY = "2024010";  // the third stored day is no day
  EXPECT_EQ(StoreImportedDays("R000000050", Importer(), failing, "20240110120000"), -1);
  EXPECT_EQ(boxes->Shown().size(), 1u);
  for (const char* table : {"DAY_MEASUREMENT", "TIME_MEASUREMENT_BLOCK", "RECEIVE_HISTORY_DATE"})
    EXPECT_EQ(db.Scalar(std::string("SELECT count(*) FROM [") + table + "] WHERE [RECEIVE_ID] = 'R000000050'"), "0")
        << table;
  EXPECT_EQ(UserColumn(db, "AGE"), "") << "the profile is not updated";
  EXPECT_NE(db.Tree().Read("log/trace.log").find("QVDB_SetDayMeasurementForCSV Error"), std::string::npos);

  ASSERT_EQ(StoreImportedDays("R000000051", Importer(), days, "20240110120000"), 3);
  // No filter on the download id, so a row left from the failed run would show up here. Numbers
  // are given to stored days only: the fourth line of the file becomes number 3 because the third
  // was skipped.
  EXPECT_EQ(db.Scalar("SELECT group_concat([SEQ_NUM] || ':' || [MEASUREMENT_DAY]) FROM [DAY_MEASUREMENT]"),
            "1:20240106,2:20240106,3:20240107");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [TIME_MEASUREMENT_BLOCK] WHERE [RECEIVE_ID] = 'R000000051'"), "3");
  // 41 is the age on the last day alone; the other days carry 40.
  EXPECT_EQ(UserColumn(db, "AGE"), "41") << "profile from the last stored day";
  EXPECT_EQ(db.Scalar("SELECT [RECEIVE_CPU_DATE] || '|' || [USER_ID] || '|' || [RECEIVE_SYSTEM_DATE] || '|' || "
                      "[CSV_IMPORT] FROM [RECEIVE_HISTORY_DATE] WHERE [RECEIVE_ID] = 'R000000051'"),
            "20240107|U000000001|20240110120000|1");

  // With no flagged day the result is 0, not an error, and no history row is written for the empty
  // download.
  std::vector<CsvDayRecord> empty(2, ImportedDay());
  EXPECT_EQ(StoreImportedDays("R000000052", Importer(), empty, "20240110120000"), 0);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [RECEIVE_HISTORY_DATE] WHERE [RECEIVE_ID] = 'R000000052'"), "0");
}

TEST(CsvProfileUpdate, FeetAndInchesOnlyStoreCentimetres) {
  using R = CsvDayRecord;
  // The target cases depend on the model code of the day. Code 0 takes over calories only, code 2
  // the steps but not the time, and code 1 both steps and time. Targets not taken over keep the
  // user's 300, 8000 and 60. Missing pounds stay empty here, while the import of a day stores 0
  // for them. The call receives no download id, so LAST_RECEIVE_ID must not move.
  const FieldCase cases[] = {
      {"feet and inches only",
       {{&R::HEIGHT_CM, ""}, {&R::HEIGHT_FEET, "5"}, {&R::HEIGHT_INCH, "7"}},
       {{"HEIGHT_CM", "170"}, {"HEIGHT_FEET", "5"}, {"HEIGHT_INCH", "7"}}},
      {"no height at all", {{&R::HEIGHT_CM, " "}, {&R::HEIGHT_FEET, ""}, {&R::HEIGHT_INCH, ""}}, {{"HEIGHT_CM", "0"}}},
      {"no weight at all", {{&R::WEIGHT_KG, ""}, {&R::WEIGHT_PAUND, ""}}, {{"WEIGHT_KG", "0.0"}, {"WEIGHT_PAUND", ""}}},
      {"kilograms formatted", {{&R::WEIGHT_KG, "65"}}, {{"WEIGHT_KG", "65.0"}, {"WEIGHT_PAUND", "143"}}},
      {"KR day keeps step and time targets",
       {{&R::DAXOMER, "0"}, {&R::TARGET_STEP, "7000"}, {&R::TARGET_TIME, "30"}, {&R::TARGET_CAL, "200"}},
       {{"TARGET_STEP", "8000"}, {"TARGET_ACTMIN", "60"}, {"TARGET_CAL", "200"}}},
      {"TQ day changes steps only",
       {{&R::DAXOMER, "2"}, {&R::TARGET_STEP, "7000"}, {&R::TARGET_TIME, "30"}},
       {{"TARGET_STEP", "7000"}, {"TARGET_ACTMIN", "60"}, {"TARGET_CAL", "300"}}},
      {"VERO day changes steps and time",
       {{&R::DAXOMER, "1"}, {&R::TARGET_STEP, "7000"}, {&R::TARGET_TIME, "30"}},
       {{"TARGET_STEP", "7000"}, {"TARGET_ACTMIN", "30"}, {"LAST_RECEIVE_ID", "R000000001"}, {"LAST_PAGE", "12"}}},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    InstalledDatabase db;
    AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
    CsvDayRecord day = ImportedDay();
    for (const auto& [field, value] : c.fields) day.*field = value;
    ASSERT_EQ(QVDB_UpdateUserDataForCSV("U000000001", day), kTrue);
    for (const auto& [column, value] : c.stored) EXPECT_EQ(UserColumn(db, column), value) << column;
  }
}

TEST(CsvProfileUpdate, UnknownUserIsQuietAndBadNumberFails) {
  InstalledDatabase db;
  AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
  platform::ScopedScriptedBoxes boxes;
  CsvDayRecord day = ImportedDay();
  // A missing user and a failure both return kFalse; only the failure shows a box, so the return
  // value alone does not tell them apart.
  EXPECT_EQ(QVDB_UpdateUserDataForCSV("U000000404", day), kFalse);
  EXPECT_TRUE(boxes->Shown().empty());
  // The centimetres must be empty, or the feet would not be converted and the bad text would cause
  // no failure.
  day.HEIGHT_CM = "";
  day.HEIGHT_FEET = "five";
  EXPECT_EQ(QVDB_UpdateUserDataForCSV("U000000001", day), kFalse);
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(UserColumn(db, "AGE"), "") << "the row was not saved";
}

TEST(DownloadProfileUpdate, ProfileLastPageAndTargets) {
  struct Case {
    const char* what;
    std::uint8_t unit, weight, tenths;
    // The cases fill these by position: memory setting, first page, current page, days held. All
    // four have the same type, so a swapped pair would still compile.
    std::int32_t memory, start, now, days;
    Flag keepTargets;
    std::string version;
    std::vector<std::pair<std::string, std::string>> stored;
  };
  // With the memory setting on, the last page depends on the pages used. From 10 to 40 is about 30
  // pages, more than the 20 days, so the end page 77 is stored. From 230 to 5 wraps around the
  // ring of 240: 5 - 230 + 240 = 15, within 20, so the current page 5 is stored. Without the
  // setting the current page is taken. Tenths of 12 make the text 65.12, stored as 65.1 and not
  // carried over to 66.2.
  const Case cases[] = {
      {"metric device empties the imperial columns", 0, 65, 0, 0, 10, 40, 20, kTrue, "",
       {{"HEIGHT_FEET", ""}, {"HEIGHT_INCH", ""}, {"WEIGHT_PAUND", ""}, {"WEIGHT_KG", "65.0"}, {"LAST_PAGE", "40"}}},
      {"imperial device", 1, 65, 3, 0, 10, 40, 20, kTrue, "",
       {{"HEIGHT_CM", "170"}, {"HEIGHT_FEET", "5"}, {"HEIGHT_INCH", "7"}, {"WEIGHT_PAUND", "143"}, {"WEIGHT_KG", "65.3"}}},
      {"tenths above nine read as further decimals", 0, 65, 12, 0, 10, 40, 20, kTrue, "", {{"WEIGHT_KG", "65.1"}}},
      {"memory setting: more pages than days", 0, 65, 0, 1, 10, 40, 20, kTrue, "", {{"LAST_PAGE", "77"}}},
      {"memory setting: wrapped count within the days", 0, 65, 0, 1, 230, 5, 20, kTrue, "", {{"LAST_PAGE", "5"}}},
      {"targets kept", 0, 65, 0, 0, 1, 2, 20, kTrue, "",
       {{"TARGET_CAL", "300"}, {"TARGET_STEP", "8000"}, {"TARGET_ACTMIN", "60"}, {"LAST_RECEIVE_ID", "R000000077"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstalledDatabase db;
    AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
    FlashManageRecord manage;
    manage.VersionText = c.version;
    manage.MemorySetting = c.memory;
    manage.MemoryDays = c.days;
    manage.PageStart = c.start;
    manage.PageNow = c.now;
    // Unlike any current page in the cases, so LAST_PAGE shows which of the two was chosen.
    manage.PageEnd = 77;
    FlashDataRecord day;
    day.Gender = 1;
    day.Age = 40;
    day.Height = 170;
    day.Weight = c.weight;
    day.WeightDecimal = c.tenths;
    day.WeightPound = 143;
    day.UnitFlag = c.unit;
    // The device's targets differ from the user's 300, 8000 and 60, so the case with kept targets
    // would notice an overwrite.
    day.TargetActivityCal = 100;
    day.TargetStep = 5000;
    day.TargetTime = 20;
    // Success is 0 here, while the QVDB_UpdateUserData used in the next test returns kTrue for it.
    ASSERT_EQ(UpdateUserData("U000000001", "R000000077", manage, day, c.keepTargets, kVeroJapaneseRing), 0);
    for (const auto& [column, value] : c.stored) EXPECT_EQ(UserColumn(db, column), value) << column;
  }
}

// Both updates run on the same user row, so the step target still standing at 8000 after the first
// one is what the second replaces with 5000.
TEST(DownloadProfileUpdate, TargetsFollowTheModelWhenNotKept) {
  InstalledDatabase db;
  AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
  FlashManageRecord manage;
  FlashDataRecord day;
  day.TargetActivityCal = 100;
  day.TargetStep = 5000;
  day.TargetTime = 20;
  manage.VersionText = Ini_GetDXKRNumber();
  ASSERT_EQ(QVDB_UpdateUserData("U000000001", "R000000077", manage, day, kFalse, kVeroJapaneseRing), kTrue);
  EXPECT_EQ(UserColumn(db, "TARGET_CAL"), "100");
  EXPECT_EQ(UserColumn(db, "TARGET_STEP"), "8000") << "a KR device has no step target";
  // The trailing blanks check that a padded version text still matches its model.
  manage.VersionText = Ini_GetDXVEROJpnNumber() + "  ";
  ASSERT_EQ(QVDB_UpdateUserData("U000000001", "R000000077", manage, day, kFalse, kVeroJapaneseRing), kTrue);
  EXPECT_EQ(UserColumn(db, "TARGET_STEP"), "5000");
  EXPECT_EQ(UserColumn(db, "TARGET_ACTMIN"), "20");

  platform::ScopedScriptedBoxes boxes;
  // An unknown user gives 22 and a line in the trace log, but no box.
  EXPECT_EQ(UpdateUserData("U000000404", "R000000077", manage, day, kTrue, kVeroJapaneseRing), 22);
  EXPECT_TRUE(boxes->Shown().empty()) << "an unknown user is no database failure";
  EXPECT_NE(db.Tree().Read("log/trace.log").find("QVDB_UpdateUserData Error"), std::string::npos);
}
