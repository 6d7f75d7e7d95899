// Storing a downloaded day: every DAY_MEASUREMENT column by model kind, and
// the day's activity block.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "core/QVIniAccess.h"
#include "db/QVDBAccess.h"
#include "testsupport/db/TestDatabase.h"
#include "records/DxKinds.h"
#include "records/FlashDataRecord.h"
#include "records/FlashManageRecord.h"
#include "seams/MessageBoxes.h"

using vt::test::InstalledDatabase;

namespace {

// Reads one row as text by column name, with a NULL shown as "<null>". Without a matching row the
// map is empty, so a caller's row.at() throws and the test fails.
std::map<std::string, std::string> StoredRow(const char* table, const std::string& receiveId, int seq) {
  sqlite3_stmt* st = nullptr;
  const std::string sql = std::string("SELECT * FROM [") + table + "] WHERE RECEIVE_ID = ? AND SEQ_NUM = ?";
  sqlite3_prepare_v2(DBConnection(), sql.c_str(), -1, &st, nullptr);
  sqlite3_bind_text(st, 1, receiveId.c_str(), -1, SQLITE_TRANSIENT);
  // SQLITE_TRANSIENT makes SQLite copy the text at once; the temporary string from to_string is
  // gone before sqlite3_step runs.
  sqlite3_bind_text(st, 2, std::to_string(seq).c_str(), -1, SQLITE_TRANSIENT);
  std::map<std::string, std::string> row;
  if (sqlite3_step(st) == SQLITE_ROW)
    for (int i = 0; i < sqlite3_column_count(st); ++i)
      row[sqlite3_column_name(st, i)] = sqlite3_column_type(st, i) == SQLITE_NULL
                                            ? "<null>"
                                            : reinterpret_cast<const char*>(sqlite3_column_text(st, i));
  sqlite3_finalize(st);
  return row;
}

// One day with a different value in every field the row is built from.
FlashDataRecord SampleDay() {
  FlashDataRecord d;
  d.bcDate = DxDateTime::FromParts(2024, 1, 5);  // a Friday
  d.Gender = 1;
  d.Age = 40;
  d.Height = 170;
  d.Weight = 65;
  d.WeightDecimal = 3;
  d.WeightPound = 143;
  d.TargetActivityCal = 300;
  d.TotalCal = 2100;
  d.ActivityCal = 350;
  d.StepCount = 8000;
  // Levels 4 to 9 add up to 10 + 20 + 30 + 0 + 0 + 5 = 65, which is the ACCUMULATION_TIME expected
  // for the KR, TQ and ZN kinds in place of the 12 set below.
  d.ActivityLevel = {100, 200, 300, 400, 10, 20, 30, 0, 0, 5};
  d.MicroActivity = 7;
  // Seconds of 59 mark an event as not set, and it is expected in the row as 9999. The loop has to
  // run before the next two lines, which put in real times: 09:30 becomes 0930 and midnight
  // becomes 0000, so midnight stays distinct from an unset event.
  for (auto& e : d.bcEvent) e = DxDateTime::FromParts(2024, 1, 5, 0, 0, 59);
  d.bcEvent[0] = DxDateTime::FromParts(2024, 1, 5, 9, 30, 0);
  d.bcEvent[2] = DxDateTime::FromParts(2024, 1, 5, 0, 0, 0);
  d.UnitFlag = 1;
  d.Exercise = 31;
  d.TargetSelect = 2;
  d.IntensityLower = 5;
  d.IntensityUpper = 8;
  d.TargetTime = 30;
  d.AccumulationTime = 12;
  d.Distance = 700;
  d.LogicSelect = 1;
  d.Pace = 70;
  d.TargetStep = 9000;
  return d;
}

// The version matters beside the kind: with the English number the device's own pounds are stored
// instead of a figure worked out from the kilograms.
FlashManageRecord Manage(const std::string& version) {
  FlashManageRecord m;
  m.VersionText = version;
  m.MemorySetting = 1;
  return m;
}

// A case lists only the columns worth telling apart; a column it leaves out, as the ZN case does
// with WEIGHT_KG, is not compared.
struct ModelCase {
  const char* name;
  std::string version;
  const char* kind;
  std::map<std::string, std::string> expected;  // columns that differ by model
};

}  // namespace

// Stores the same sample day under each kind and compares the row column by column. bcEvent[0]
// lands in EVENT_1, and 170 cm is 66.9 inches, rounded to 5 feet 7.
TEST(DayStore, EveryColumnIsDerivedByModelKind) {
  InstalledDatabase db;
  // Columns every model fills the same way.
  const std::map<std::string, std::string> common = {
      {"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "7"}, {"START_PAGE", "3"}, {"PAGE", "12"},
      {"USER_ID", "U000000001"}, {"MEASUREMENT_DAY", "20240105"}, {"RAW_MEASUREMENT_DAY", "20240105"},
      {"WEEK_DAY", "5"}, {"GENDAR", "1"}, {"AGE", "40"}, {"HEIGHT_CM", "170"}, {"HEIGHT_FEET", "5"},
      {"HEIGHT_INCH", "7"}, {"TARGET_CAL", "300"}, {"ENERGY_EXPENDITURE", "2100"}, {"ACTIVITY", "350"},
      {"STEP_COUNT", "8000"}, {"ACTIVITY_LEVEL_0", "100"}, {"ACTIVITY_LEVEL_3", "400"},
      {"ACTIVITY_LEVEL_9", "5"}, {"ACTIVITY_LEVEL_SMALL", "7"}, {"EVENT_1", "0930"}, {"EVENT_2", "9999"},
      {"EVENT_3", "0000"}, {"EVENT_10", "9999"}, {"DISPLAY_MODE", ""}, {"SELECT_UNIT", "1"},
      {"MEMORY_LOCK", "1"}, {"WEIGHT_KG_ORG", "<null>"}, {"REMARK", "<null>"}};
  // KR drops the weight decimal, so 65.0 kg gives 143 pounds, while 65.3 kg gives 143.96, rounded
  // to 144; the English number keeps the device's 143. A pace of 70 cm is 27.6 inches, so 2 feet
  // 4. Exercise 31 is stored as 0.3 for the first three cases and as 3.1 for TQ and ZN.
  const ModelCase cases[] = {
      {"KR", Ini_GetDXKRNumber(), DXKIND_KR,
       {{"WEIGHT_KG", "65.0"}, {"WEIGHT_PAUND", "143"}, {"LOWER_BOUND", "4"}, {"UPPER_BOUND", "9"},
        {"TARGET_TIME", "0"}, {"PACE_CM", "0"}, {"PACE_FEET", "0"}, {"PACE_INCH", "0"}, {"TARGET_STEP", "0"},
        {"MEASUREMENT_MODE", "0"}, {"ACCUMULATION_TIME", "65"}, {"DISTANCE_KM", "0"}, {"DISTANCE_MILE", "0"},
        {"SELECT_TARGET", "0"}, {"DAXOMER", "0"}, {"EXERCISE", "0.3"}}},
      {"VERO Japanese", Ini_GetDXVEROJpnNumber(), DXKIND_VERO_NORMAL,
       {{"WEIGHT_KG", "65.3"}, {"WEIGHT_PAUND", "144"}, {"LOWER_BOUND", "5"}, {"UPPER_BOUND", "8"},
        {"TARGET_TIME", "30"}, {"PACE_CM", "70"}, {"PACE_FEET", "2"}, {"PACE_INCH", "4"},
        {"TARGET_STEP", "9000"}, {"MEASUREMENT_MODE", "1"}, {"ACCUMULATION_TIME", "13"},
        {"DISTANCE_KM", "3.5"}, {"DISTANCE_MILE", "2.2"}, {"SELECT_TARGET", "0"}, {"DAXOMER", "1"},
        {"EXERCISE", "0.3"}}},
      {"VERO METs English", Ini_GetDXVEROEngNumber(), DXKIND_VERO_METS,
       {{"WEIGHT_KG", "65.3"}, {"WEIGHT_PAUND", "143"}, {"DAXOMER", "1"}, {"MEASUREMENT_MODE", "1"},
        {"ACCUMULATION_TIME", "13"}, {"EXERCISE", "0.3"}}},
      {"TQ", Ini_GetDXVEROZN200Number(), DXKIND_VERO_TQ,
       {{"WEIGHT_KG", "65.3"}, {"WEIGHT_PAUND", "144"}, {"LOWER_BOUND", "4"}, {"UPPER_BOUND", "9"},
        {"TARGET_TIME", "0"}, {"PACE_CM", "70"}, {"PACE_FEET", "2"}, {"PACE_INCH", "4"},
        {"TARGET_STEP", "9000"}, {"MEASUREMENT_MODE", "0"}, {"ACCUMULATION_TIME", "65"},
        {"DISTANCE_KM", "3.5"}, {"DISTANCE_MILE", "2.2"}, {"SELECT_TARGET", "0"}, {"DAXOMER", "2"},
        {"EXERCISE", "3.1"}}},
      {"ZN", Ini_GetDXVEROZN014Number(), DXKIND_VERO_ZN,
       {{"WEIGHT_PAUND", "144"}, {"DAXOMER", "3"}, {"ACCUMULATION_TIME", "65"}, {"EXERCISE", "3.1"}}},
  };
  platform::ScopedScriptedBoxes boxes;
  for (const auto& c : cases) {
    // The cases share one receive id and sequence number, so the row of the case before has to go
    // first.
    db.Exec("DELETE FROM [DAY_MEASUREMENT]");
    ASSERT_EQ(QVDB_SetDayMeasurement("R000000001", 7, "U000000001", 12, 3, SampleDay(), Manage(c.version), c.kind),
              kTrue)
        << c.name;
    const auto row = StoredRow("DAY_MEASUREMENT", "R000000001", 7);
    // A column name that the table lacks makes row.at() throw instead of passing unnoticed.
    for (const auto* table : {&common, &c.expected})
      for (const auto& [column, value] : *table) EXPECT_EQ(row.at(column), value) << c.name << " " << column;
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

// From a distance of 665 on, and with no more than 70000 steps, 665 is taken off the distance and
// 1 is added to the accumulated time: 700 becomes 35, stored as 3.5, and 12 becomes 13. At 70001
// steps or at 664 nothing is corrected, giving 70 and 66.4. Accumulated 65535 plus 1 wraps to 0,
// as in a 16-bit value. Device pounds are taken up to 999; at 1000 the 65.3 kg are converted
// instead, giving 144.
TEST(DayStore, WalkCorrectionAndDevicePoundsAtTheirLimits) {
  InstalledDatabase db;
  struct Case {
    std::int32_t distance, steps, accumulated, pounds;
    const char *km, *accumulation, *poundText;
  } cases[] = {
      {700, 70000, 12, 150, "3.5", "13", "150"}, {700, 70001, 12, 150, "70", "12", "150"},
      {664, 100, 12, 999, "66.4", "12", "999"},  {665, 100, 65535, 1000, "0", "0", "144"},
      {1234, 100, 0, 65535, "56.9", "1", "144"},
  };
  int seq = 0;
  for (const auto& c : cases) {
    auto day = SampleDay();
    day.Distance = c.distance;
    day.StepCount = c.steps;
    day.AccumulationTime = c.accumulated;
    day.WeightPound = c.pounds;
    ++seq;
    // The English number is needed for the device's pounds to be used at all; with the Japanese
    // one this kind converts the kilograms.
    ASSERT_EQ(QVDB_SetDayMeasurement("R000000002", seq, "U1", 1, 1, day, Manage(Ini_GetDXVEROEngNumber()), DXKIND_VERO_NORMAL),
              kTrue);
    const auto row = StoredRow("DAY_MEASUREMENT", "R000000002", seq);
    EXPECT_EQ(row.at("DISTANCE_KM"), c.km) << c.distance;
    EXPECT_EQ(row.at("ACCUMULATION_TIME"), c.accumulation) << c.accumulated;
    EXPECT_EQ(row.at("WEIGHT_PAUND"), c.poundText) << c.pounds;
  }
}

// A step count of six digits is refused, not cut to fit. The failure gives kFalse, one box and a
// trace entry, and leaves no partial row.
TEST(DayStore, AValueTooWideForItsColumnStoresNothing) {
  InstalledDatabase db;
  auto day = SampleDay();
  day.StepCount = 123456;
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(QVDB_SetDayMeasurement("R000000003", 1, "U1", 1, 1, day, Manage("x"), DXKIND_VERO_NORMAL), kFalse);
  EXPECT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [DAY_MEASUREMENT]"), "0");
  // The search text stops after 20 characters of the function name, so it matches a cut name as
  // well as the full one.
  EXPECT_NE(db.Tree().Read("log/trace.log").find("|2|QVDB_SetDayMeasureme"), std::string::npos);
}

// A fresh record holds zeros, so its block is 720 single digits with 719 commas between them, 1439
// characters in all.
TEST(TimeBlock, ValuesAreConvertedByModelKind) {
  FlashDataRecord day;
  EXPECT_EQ(BuildActLevelBlock(day, DXKIND_KR).size(), 1439u);
  EXPECT_EQ(BuildActLevelBlock(day, ""), "");

  // VERO level 1 becomes 0.5, 2 becomes 1 and 10 becomes 9, while 11 and 15 are out of range and
  // become -1. METs levels are tenths: 25 becomes 2.5 and 90 becomes 9.0, but 91 becomes -1.
  const std::uint8_t vero[] = {0, 1, 2, 10, 11, 15};
  const std::uint8_t mets[] = {0, 1, 9, 10, 25, 90, 91};
  for (std::size_t i = 0; i < 6; ++i) day.LevelVero[i] = vero[i];
  for (std::size_t i = 0; i < 7; ++i) day.LevelMets[i] = mets[i];
  // Index 719 is the last value; making it differ from the zeros before it shows that the block
  // really ends there.
  day.LevelVero[719] = 10;
  const std::string v = BuildActLevelBlock(day, DXKIND_VERO_NORMAL);
  EXPECT_EQ(v.substr(0, 16), "0,0.5,1,9,-1,-1,");
  EXPECT_EQ(v.back(), '9') << "no comma after the last value";
  EXPECT_EQ(std::count(v.begin(), v.end(), ','), 719);
  EXPECT_EQ(BuildActLevelBlock(day, DXKIND_VERO_TQ), v);
  // METs values keep their decimal even when whole, as in 1.0, but zero is written as a bare 0.
  EXPECT_EQ(BuildActLevelBlock(day, DXKIND_VERO_METS).substr(0, 26), "0,0.1,0.9,1.0,2.5,9.0,-1,0");
}

// The apostrophe in the first receive id would end a string literal pasted into SQL, so the store
// call has to pass the id on as a value.
TEST(TimeBlock, StoredUnpaddedAndReadBackByDay) {
  InstalledDatabase db;
  FlashDataRecord day;
  ASSERT_EQ(QVDB_SetTimeMeasurementBlock("R'00000001", 7, day, DXKIND_KR), kTrue);
  day.LevelMets[0] = 25;
  ASSERT_EQ(QVDB_SetTimeMeasurementBlock("R000000002", 1, day, DXKIND_VERO_METS), kTrue);

  auto kr = StoredRow("TIME_MEASUREMENT_BLOCK", "R'00000001", 7);
  EXPECT_EQ(kr.at("SEQ_NUM"), "7");
  EXPECT_EQ(kr.at("MEASUREMENT_MODE"), "0");
  EXPECT_EQ(kr.at("ACT_LEVEL_BLOCK").size(), 1439u);
  EXPECT_EQ(StoredRow("TIME_MEASUREMENT_BLOCK", "R000000002", 1).at("MEASUREMENT_MODE"), "1");

  TimeBlockRecord record;
  ASSERT_EQ(QVDB_GetTimeMeasurementDayBlock("R000000002", 1, record), kTrue);
  EXPECT_EQ(record.ACT_LEVEL_BLOCK.Trimmed().substr(0, 6), "2.5,0,");
  // The table holds a plain 1, but the record's field pads it to three characters; compare with
  // Trimmed() unless the blanks are wanted.
  EXPECT_EQ(record.SEQ_NUM.Str(), "1  ");

  TimeBlockRecord untouched;
  untouched.SEQ_NUM = "x";
  // A missing row still gives kTrue and leaves the record as it was, so the caller cannot learn
  // from the result that nothing was found.
  ASSERT_EQ(QVDB_GetTimeMeasurementDayBlock("R000000002", 2, untouched), kTrue);
  EXPECT_EQ(untouched.SEQ_NUM.Trimmed(), "x");

  // The table accepts 3000 characters, but the record's field is 2880 wide and drops the rest on
  // reading.
  db.Exec("UPDATE [TIME_MEASUREMENT_BLOCK] SET ACT_LEVEL_BLOCK = '" + std::string(3000, '1') +
          "' WHERE RECEIVE_ID = 'R000000002'");
  ASSERT_EQ(QVDB_GetTimeMeasurementDayBlock("R000000002", 1, record), kTrue);
  EXPECT_EQ(record.ACT_LEVEL_BLOCK.Str(), std::string(2880, '1'));
}

// A receive's blocks read at once give for each number what the day query
// gives: the first row of a number, none for a number without a row; a
// receive with a number not written plainly is left to the day query.
TEST(TimeBlock, AReceiveReadAtOnceMatchesTheDayQuery) {
  InstalledDatabase db;
  auto put = [&](const std::string& receiveId, const std::string& seq, const std::string& block) {
    db.Exec("INSERT INTO [TIME_MEASUREMENT_BLOCK] ([RECEIVE_ID], [SEQ_NUM], [ACT_LEVEL_BLOCK], [MEASUREMENT_MODE]) "
            "VALUES ('" + receiveId + "', '" + seq + "', '" + block + "', '0')");
  };
  put("R000000001", "2", "2,2");
  put("R000000001", "1", "1,1");
  put("R000000001", "2", "later");  // a second row of a number: the first one counts
  put("r000000001", "10", "10");    // the same receive in other letters
  put("R000000002", "1", "plain");
  put("R000000002", "01", "padded");
  put("R000000003", "1", "  5,5  ");                // blanks around the values
  put("R000000003", "2", std::string(2900, '7'));  // longer than the column holds

  struct Case {
    const char* receiveId;
    bool plain;
    std::vector<int> seqs;  // numbers asked, with and without a row
  } cases[] = {{"R000000001", true, {1, 2, 3, 10}}, {"R000000002", false, {1}}, {"R000000003", true, {1, 2}},
                  {"R000000009", true, {1}}};
  for (const auto& c : cases) {
    std::unordered_map<std::int16_t, std::string> blocks;
    // Starts as the opposite of the expected answer, so a call that forgets to set it fails the
    // check.
    bool plain = !c.plain;
    ASSERT_EQ(QVDB_GetTimeMeasurementReceiveBlocks(c.receiveId, blocks, plain), kTrue) << c.receiveId;
    EXPECT_EQ(plain, c.plain) << c.receiveId;
    // R000000002 holds both 1 and 01, which would fall on the same integer key, so no blocks are
    // given for it.
    if (!plain) {
      EXPECT_TRUE(blocks.empty());
      continue;
    }
    for (const int seq : c.seqs) {
      // Needs a new record for each number: the day query leaves it untouched when there is no
      // row, and an earlier block would be compared instead.
      TimeBlockRecord byDay;
      ASSERT_EQ(QVDB_GetTimeMeasurementDayBlock(c.receiveId, static_cast<std::int16_t>(seq), byDay), kTrue);
      const auto found = blocks.find(static_cast<std::int16_t>(seq));
      EXPECT_EQ(found == blocks.end() ? std::string() : found->second,
                byDay.ACT_LEVEL_BLOCK.Trimmed())
          << c.receiveId << " " << seq;
    }
  }
  // Eight rows went in, and reading has to leave them all in place.
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM [TIME_MEASUREMENT_BLOCK]"), "8");
}
