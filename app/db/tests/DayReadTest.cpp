// Reading a download's days, the measurement ranges and deleting a download.
#include <gtest/gtest.h>

#include "db/QVDBAccess.h"
#include "db/tests/DayRowFixture.h"
#include "testsupport/db/TestDatabase.h"
#include "records/DxKinds.h"
#include "records/FlashDataRecord.h"
#include "records/FlashManageRecord.h"
#include "seams/MessageBoxes.h"

using vt::test::InstalledDatabase;

// A stored code 0 is split by the stride: with stride 0 it stays 0, with 75 it reads as 2. Code 1
// stays 1 even with a stride.
TEST(DayRead, OneDayRecordResolvesTheModelCode) {
  InstalledDatabase db;
  PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "1"}, {"DAXOMER", "0"}, {"PACE_CM", "0"}});
  PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "2"}, {"DAXOMER", "0"}, {"PACE_CM", "75"},
             {"EXERCISE", "<null>"}});
  PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "3"}, {"DAXOMER", "1"}, {"PACE_CM", "75"}});
  DayRecord r;
  const char* expected[] = {"0", "2", "1"};
  for (std::int16_t seq = 1; seq <= 3; ++seq) {
    ASSERT_EQ(QVDB_GetDayMeasurement("R000000001", seq, r), kTrue);
    EXPECT_EQ(r.DAXOMER.Str(), expected[seq - 1]) << seq;
  }
  ASSERT_EQ(QVDB_GetDayMeasurement("R000000001", 2, r), kTrue);
  // A Null amount reads as ten blanks, not as an empty text.
  EXPECT_EQ(r.EXERCISE.Str(), std::string(10, ' '));
  DayRecord untouched;
  untouched.USER_ID = "keep";
  // A number without a row still returns kTrue and leaves the record alone, so callers cannot tell
  // from the result whether anything was read.
  ASSERT_EQ(QVDB_GetDayMeasurement("R000000001", 4, untouched), kTrue);
  EXPECT_EQ(untouched.USER_ID.Trimmed(), "keep");
}

TEST(DayRead, DaysOfADownloadComeInNumberOrderAndAppendWithASpareSlot) {
  InstalledDatabase db;
  // Rows go in from 12 down to 1, so the rising order expected below cannot come from the order of
  // insertion. Compared as text, 10 would come before 2.
  for (int seq = 12; seq >= 1; --seq)
    PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", std::to_string(seq)}, {"MEASUREMENT_DAY", "20240101"},
               {"SELECT_UNIT", seq == 5 ? "0" : "1"}, {"HEIGHT_FEET", "5"}});
  PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "13"}, {"MEASUREMENT_DAY", ""}});

  // The vector must already hold one empty element. The call fills the last element and adds a
  // fresh one after each row: one slot and 12 rows make 13. The second call fills index 12 with
  // number 10 and leaves index 13 spare.
  std::vector<CsvDayRecord> days(1);
  ASSERT_EQ(QVDB_GetDayMeasurementDataFromIdAndSeqNum("R000000001", "", "", days), kTrue);
  ASSERT_EQ(days.size(), 13u) << "12 rows and the spare slot; the empty day is left out";
  for (int i = 0; i < 12; ++i) EXPECT_EQ(days[static_cast<std::size_t>(i)].SEQ_NUM, std::to_string(i + 1));
  EXPECT_EQ(days[12].SEQ_NUM, "");
  // Index 4 is number 5, the only row stored with unit 0; its 5 feet are dropped.
  EXPECT_EQ(days[4].HEIGHT_FEET, "") << "metric day";
  EXPECT_EQ(days[5].HEIGHT_FEET, "5");

  ASSERT_EQ(QVDB_GetDayMeasurementDataFromIdAndSeqNum("R000000001", "10", "10", days), kTrue);
  ASSERT_EQ(days.size(), 14u);
  EXPECT_EQ(days[12].SEQ_NUM, "10");
  EXPECT_EQ(days[13].SEQ_NUM, "");

  // Row 1 exists, so what fails here is the vector without a spare slot: kFalse and one box.
  std::vector<CsvDayRecord> none;
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(QVDB_GetDayMeasurementDataFromIdAndSeqNum("R000000001", "1", "1", none), kFalse);
  EXPECT_EQ(boxes->Shown().size(), 1u);
}

// No days is not an error for the range and the id list. Both return kTrue and replace the old
// contents, with empty texts and with a list of one empty id.
TEST(MeasurementRange, UserWithoutDays) {
  InstalledDatabase db;
  std::string first = "x", last = "x";
  EXPECT_EQ(QVDB_GetDayMeasurementRange("U1", first, last, kFalse), kTrue);
  EXPECT_EQ(first + last, "");
  EXPECT_EQ(QVDB_ExistData("U1", "20000101", "20991231"), kFalse);
  std::vector<std::string> ids{"a", "b"};
  EXPECT_EQ(QVDB_GetDayMeasurementReceiveIdFromUserID("U1", ids), kTrue);
  EXPECT_EQ(ids, std::vector<std::string>{""});
}

TEST(MeasurementRange, RangesEdgesAndReferenceDays) {
  InstalledDatabase db;
  // day + 6 skips year and month, so the numbers are 01, 09 and 10. The raw day carries the
  // download number in front, which lets the page lookup below show which download it found.
  for (const char* day : {"20240101", "20240109", "20240110"})
    PutDayRow({{"USER_ID", "U1"}, {"RECEIVE_ID", "R000000010"}, {"SEQ_NUM", day + 6}, {"MEASUREMENT_DAY", day},
               {"PAGE", "7"}, {"RAW_MEASUREMENT_DAY", std::string("10:") + day}});
  PutDayRow({{"USER_ID", "U1"}, {"RECEIVE_ID", "R000000012"}, {"SEQ_NUM", "1"}, {"MEASUREMENT_DAY", "20240120"},
             {"PAGE", "7"}, {"RAW_MEASUREMENT_DAY", "12:20240120"}});
  PutDayRow({{"USER_ID", "U1"}, {"RECEIVE_ID", "R000000013"}, {"SEQ_NUM", "1"}, {"MEASUREMENT_DAY", ""}});

  std::string first, last;
  ASSERT_EQ(GetDataRange("U1", first, last, kFalse), kTrue);
  EXPECT_EQ(first + "-" + last, "20240101-20240120");
  // kTrue limits the range to the latest download. That is R000000013, whose only day is empty, so
  // both ends are empty although older downloads have days.
  ASSERT_EQ(GetDataRange("U1", first, last, kTrue), kTrue);
  EXPECT_EQ(first + last, "") << "the latest download stored only an empty day";
  std::vector<std::string> ids;
  ASSERT_EQ(QVDB_GetDayMeasurementReceiveIdFromUserID("U1", ids), kTrue);
  // Three downloads and a closing empty id.
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids.back(), "");
  // Takes out the empty day so that the lookups below see dated rows only.
  db.Exec("DELETE FROM [DAY_MEASUREMENT] WHERE RECEIVE_ID = 'R000000013'");

  // Both ends of the period count, since a period of one day finds that day; the gap between the
  // 10th and the 20th finds nothing.
  EXPECT_EQ(QVDB_ExistData("U1", "20240109", "20240109"), kTrue);
  EXPECT_EQ(QVDB_ExistData("U1", "20240111", "20240119"), kFalse);

  std::string rid = "keep", seq = "keep";
  // The flag gives the direction when the day itself has no row. With kFalse the 5th leads forward
  // to the 9th, number 09; with kTrue the 15th leads back to the 10th, number 10. Before the first
  // day there is nothing to go back to, so the result is kFalse and both outputs stay as they
  // were.
  EXPECT_EQ(QVDB_GetDayMeasurementReceiveId("U1", "20240105", rid, seq, kFalse), kTrue);
  EXPECT_EQ(rid + "/" + seq, "R000000010/09");
  EXPECT_EQ(QVDB_GetDayMeasurementReceiveId("U1", "20240115", rid, seq, kTrue), kTrue);
  EXPECT_EQ(rid + "/" + seq, "R000000010/10");
  rid = seq = "keep";
  EXPECT_EQ(QVDB_GetDayMeasurementReceiveId("U1", "20231231", rid, seq, kTrue), kFalse);
  EXPECT_EQ(rid + seq, "keepkeep");

  // Page 7 occurs in both downloads, and the row of the newer one is chosen.
  EXPECT_EQ(QVDB_GetMeasurementDayFromPage("7", "U1"), "12:20240120");
  EXPECT_EQ(QVDB_GetMeasurementDayFromPage("8", "U1"), "");

  std::string reference = "x";
  // The reference is the nearest earlier day with data: the 9th for the 10th. The first day has
  // none, which gives an empty text and still kTrue.
  EXPECT_EQ(GetReferenceDate("U1", "20240110", reference), kTrue);
  EXPECT_EQ(reference, "20240109");
  EXPECT_EQ(GetReferenceDate("U1", "20240101", reference), kTrue);
  EXPECT_EQ(reference, "");
  EXPECT_EQ(IsReferenceDate("U1", "20240109"), kTrue);
  EXPECT_EQ(IsReferenceDate("U1", "20240108"), kFalse);
}

// Two downloads share the numbers 1 to 3, so a delete that ignored the download id would show in
// the other one. A given number removes one row, an empty number the whole download, and each of
// the three tables needs its own call.
TEST(DeleteDownload, NoRowOfTheDownloadRemains) {
  InstalledDatabase db;
  FlashDataRecord day;
  day.bcDate = DxDateTime::FromParts(2024, 1, 1);
  FlashManageRecord manage;
  for (std::int16_t seq = 1; seq <= 3; ++seq) {
    ASSERT_EQ(QVDB_SetDayMeasurement("R000000001", seq, "U1", seq, 1, day, manage, DXKIND_KR), kTrue);
    ASSERT_EQ(QVDB_SetTimeMeasurementBlock("R000000001", seq, day, DXKIND_KR), kTrue);
    ASSERT_EQ(QVDB_SetDayMeasurement("R000000002", seq, "U1", seq, 1, day, manage, DXKIND_KR), kTrue);
    ASSERT_EQ(QVDB_SetTimeMeasurementBlock("R000000002", seq, day, DXKIND_KR), kTrue);
  }
  db.Exec("INSERT INTO [TIME_MEASUREMENT] (RECEIVE_ID, SEQ_NUM) VALUES ('R000000001', '1'), ('R000000002', '1')");

  EXPECT_EQ(QVDB_DeleteDayMeasurement("R000000002", "3"), kTrue);
  EXPECT_EQ(db.Scalar("SELECT group_concat(SEQ_NUM) FROM [DAY_MEASUREMENT] WHERE RECEIVE_ID = 'R000000002'"), "1,2");

  EXPECT_EQ(QVDB_DeleteDayMeasurement("R000000001", ""), kTrue);
  EXPECT_EQ(QVDB_DeleteTimeMeasurementBlock("R000000001", ""), kTrue);
  EXPECT_EQ(QVDB_DeleteTimeMeasurement("R000000001", ""), kTrue);
  for (const char* table : {"DAY_MEASUREMENT", "TIME_MEASUREMENT_BLOCK", "TIME_MEASUREMENT"})
    EXPECT_EQ(db.Scalar(std::string("SELECT count(*) FROM [") + table + "] WHERE RECEIVE_ID = 'R000000001'"), "0")
        << table;
  // Still 3, although day 3 of this download was deleted above: deleting a day by number leaves
  // its block row in place.
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [TIME_MEASUREMENT_BLOCK] WHERE RECEIVE_ID = 'R000000002'"), "3");
  // Deleting what is not there counts as success.
  EXPECT_EQ(QVDB_DeleteDayMeasurement("R000000077", ""), kTrue);
}

TEST(DeleteDownload, ByPageTakesEveryDayOfThePageWithItsBlock) {
  InstalledDatabase db;
  PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "4"}, {"PAGE", "9"}});
  PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "6"}, {"PAGE", "9"}});
  PutDayRow({{"RECEIVE_ID", "R000000001"}, {"SEQ_NUM", "5"}, {"PAGE", "10"}});
  db.Exec("INSERT INTO [TIME_MEASUREMENT_BLOCK] (RECEIVE_ID, SEQ_NUM, ACT_LEVEL_BLOCK, MEASUREMENT_MODE) VALUES "
          "('R000000001', '4', '0', '0'), ('R000000001', '6', '0', '0'), ('R000000001', '5', '0', '0')");
  std::string seq = "keep";
  // Numbers 4 and 6 share page 9 and both go, along with their blocks, in this one call. The
  // output holds a single number, here the higher one, 6.
  EXPECT_EQ(QVDB_DeleteDayMeasurementFromPage("R000000001", "9", seq), kTrue);
  EXPECT_EQ(seq, "6");
  EXPECT_EQ(db.Scalar("SELECT group_concat(SEQ_NUM) FROM [DAY_MEASUREMENT]"), "5");
  EXPECT_EQ(db.Scalar("SELECT group_concat(SEQ_NUM) FROM [TIME_MEASUREMENT_BLOCK]"), "5");
  seq = "keep";
  // A page without rows returns kTrue as well; only the unchanged output shows that nothing was
  // deleted.
  EXPECT_EQ(QVDB_DeleteDayMeasurementFromPage("R000000001", "11", seq), kTrue);
  EXPECT_EQ(seq, "keep");
}
