// The CSV measurement file, the export and import jobs and the group delete
// job, run on real database files with a fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "testsupport/batch/BatchFixture.h"
#include "batch/CsvExport.h"
#include "batch/CsvFileReader.h"
#include "batch/CsvFileWriter.h"
#include "batch/CsvImport.h"
#include "batch/GroupDelete.h"
#include "core/CalendarDate.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "db/QVCommon_Records.h"
#include "text/LegacyText.h"

namespace fs = std::filesystem;
using namespace vt::test;

namespace {

// Binary mode keeps CR LF pairs as they are, so comparisons are byte for byte. A file that cannot
// be opened gives an empty string, so a wrong name shows up as missing text and not as an
// exception.
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Bytes that can be decoded as neither encoding become a marker string, so a later search for
// expected text simply finds nothing.
std::string Utf8Of(const fs::path& p) { return platform::DecodeUtf8OrShiftJis(ReadBytes(p)).value_or("<not text>"); }

// The path points into the source tree, so copying a file to it changes the stored expectation
// itself.
fs::path Golden(const std::string& name) { return SourceDir() / "app/batch/tests/data/golden" / name; }

// Sunday 2024/01/07 to Wednesday 2024/01/10, no data on the 9th.
std::vector<CsvDayRecord> SampleWeek() {
  // Weekdays run from "1" for Monday to "7" for Sunday. The gap matters to several tests: there
  // are 3 records, but the period from the 7th to the 10th spans 4 calendar days.
  return {StoredDay("20240107", "7", 6400), StoredDay("20240108", "1", 9120), StoredDay("20240110", "3", 11005)};
}

// The default period is exactly the span of SampleWeek, so a test passes dates only when it wants
// another range. Dates are eight digits, YYYYMMDD.
ProgressJobData ExportRequest(const fs::path& folder, std::int16_t kind, std::vector<std::string> users,
                              std::string from = "20240107", std::string to = "20240110") {
  ProgressJobData d;
  d.kind = kJobCsvExport;
  d.exportFrom = std::move(from);
  d.exportTo = std::move(to);
  d.exportKind = kind;
  d.exportFolder = folder.string();
  d.exportUserIds = std::move(users);
  return d;
}

// The bytes of a Japanese export of the stored user U000000901 (login
// "L01", name "Ann") into `folder`.
std::string ExportOfAnn(const fs::path& folder) {
  // The caller must have language "0" in force. In language "1" the file would be named "L01_Ann
  // Lee_..." and the read below would return an empty string.
  ProgressJobData d = ExportRequest(folder, 0, {"U000000901"});
  RecordingProgress v;
  // EXPECT is used because the function returns a value, and a gtest ASSERT may only stand in a
  // function that returns void.
  EXPECT_EQ(CSVBatchExport(d, v), JobStatus::Done);
  return ReadBytes(folder / "L01_Ann_20240112.csv");
}

// The row count of every table of the open database, by table name.
std::map<std::string, std::string> RowCounts(InstalledDatabase& db) {
  // The names are collected and the statement is finalized before the counting starts, so no read
  // of the schema is still open while the other queries run.
  std::vector<std::string> tables;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(DBConnection(), "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  std::map<std::string, std::string> counts;
  // The name is quoted because one of the tables is called GROUP, which is an SQL keyword.
  for (const auto& t : tables) counts[t] = db.Scalar("SELECT COUNT(*) FROM \"" + t + "\"");
  return counts;
}

}  // namespace

// One stored user is exported in both languages and all three kinds, and each result must equal
// its golden file in every byte, encoding and line ends included.
TEST_F(BatchTest, SixLayoutsMatchTheirGoldenFiles) {
  AddUserWithDays({"U000000001", "G000000001", "Ann", "", "Lee", "", "L01"}, SampleWeek());
  struct Case {
    const char* lang;
    std::int16_t kind;
    const char* golden;
  } cases[] = {{"1", 0, "E0.csv"}, {"1", 1, "E1.csv"}, {"1", 2, "E2.csv"},
               {"0", 0, "J0.csv"}, {"0", 1, "J1.csv"}, {"0", 2, "J2.csv"}};
  for (const Case& c : cases) {
    ScopedLanguage lang(c.lang);
    TempDir out;
    ProgressJobData d = ExportRequest(out.Path(), c.kind, {"U000000001"});
    RecordingProgress view;
    ASSERT_EQ(CSVBatchExport(d, view), JobStatus::Done);
    ASSERT_EQ(d.exportErrorCount, 0) << d.resultText;
    // The language also shapes the name: "1" joins both name parts to "Ann Lee", while "0" uses
    // "Ann" alone. The date is the fixed clock's day, not the end of the exported period.
    const fs::path written = out.Path() / (std::string(c.lang) == "1" ? "L01_Ann Lee_20240112.csv" : "L01_Ann_20240112.csv");
    ASSERT_TRUE(fs::exists(written)) << c.golden;
    // With VT_UPDATE_GOLDEN set, the fresh output replaces the golden file first, so the
    // comparison below then holds by construction. The changed golden files have to be read
    // through before they are kept.
    if (std::getenv("VT_UPDATE_GOLDEN")) fs::copy_file(written, Golden(c.golden), fs::copy_options::overwrite_existing);
    EXPECT_EQ(ReadBytes(written), ReadBytes(Golden(c.golden))) << c.golden;
    EXPECT_TRUE(view.reachedMax);
  }
}

// The block section reads each day's values down its column: a cell is
// empty for -1, past a day's last value (a short block, a trailing comma)
// and for a day without data.
TEST_F(BatchTest, BlockColumnsEndWithTheirDaysValues) {
  // Only the block string differs between these days. Everything else comes from StoredDay, so the
  // expected rows depend on the block alone.
  auto day = [](const char* date, const char* weekday, const char* block) {
    CsvDayRecord r = StoredDay(date, weekday, 5000);
    r.ACT_LEVEL_BLOCK = block;
    return r;
  };
  AddUserWithDays({"U000000001", "G000000001", "Ann", "", "Lee", "", "L01"},
                  {day("20240108", "1", "1,2"), day("20240109", "2", "5,-1,7,"), day("20240111", "4", "-1,3")});
  TempDir out;
  ProgressJobData d = ExportRequest(out.Path(), 0, {"U000000001"}, "20240108", "20240111");
  RecordingProgress view;
  ASSERT_EQ(CSVBatchExport(d, view), JobStatus::Done);
  ASSERT_EQ(d.exportErrorCount, 0) << d.resultText;
  const std::string text = ReadBytes(out.Path() / "L01_Ann_20240112.csv");
  // The leading CR LF ties the match to the start of a line, and the +2 further down skips it
  // again.
  const std::size_t at = text.find("\r\n00:00,");
  ASSERT_NE(at, std::string::npos);
  // The columns are the 8th, 9th, 10th and 11th. Row 00:02 takes the second value of each: 2 from
  // "1,2", empty for the -1 in "5,-1,7,", empty for the missing 10th, and 3 from "-1,3". Each row
  // stands for two minutes.
  const std::string rows = "00:00,1,5,,\r\n00:02,2,,,3\r\n00:04,,7,,\r\n00:06,,,,\r\n00:08,,,,\r\n";
  EXPECT_EQ(text.substr(at + 2, rows.size()), rows);
  // Short blocks do not shorten the section: it still runs to 23:58, and the file ends with that
  // row's CR LF and nothing more.
  const std::string last = "\r\n23:58,,,,\r\n";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// For each language, days are stored in one database, exported, and imported into a second one
// under another user ID. Only the CSV file in `out` connects the two.
TEST_F(BatchTest, ExportThenImportGivesTheSameDays) {
  for (const char* lang : {"0", "1"}) {
    ScopedLanguage language(lang);
    TempDir out;
    {
      // The inner block destroys the source database before the fresh one is made, so the days
      // read back at the end can only have come from the file.
      InstalledDatabase source;
      platform::ScopedScriptedBoxes boxes;
      AddUser({"U000000001", "G000000001", "Ann", "", "Lee", "", "L01"});
      UserInfo u;
      u.USER_ID = "U000000001";
      ASSERT_EQ(StoreImportedDays("R000000100", u, SampleWeek(), "20240110120000"), 3);
      ProgressJobData d = ExportRequest(out.Path(), 0, {"U000000001"});
      RecordingProgress view;
      ASSERT_EQ(CSVBatchExport(d, view), JobStatus::Done);
      ASSERT_EQ(d.exportErrorCount, 0) << d.resultText;
    }
    InstalledDatabase fresh;
    platform::ScopedScriptedBoxes boxes;
    // An existing user of the file's login identifier receives the days.
    AddUser({"U000000002", "G000000001", "Ann", "", "Lee", "", "L01"});
    ProgressJobData d;
    d.importFolder = out.Path().string();
    RecordingProgress view;
    ASSERT_EQ(CSVBatchImport(d, view), JobStatus::Done);
    EXPECT_EQ(d.importFilesSeen, 1);
    ASSERT_EQ(d.importFilesImported, 1) << d.resultText;
    // The list starts with one element and the query fills that one first, so back[0] is the first
    // day and lines up with sample[0].
    std::vector<CsvDayRecord> back(1);
    ASSERT_EQ(QVDB_GetChartDataForCSV("U000000002", "20240101", "20240131", back), 3) << lang;
    const auto sample = SampleWeek();
    for (std::size_t i = 0; i < sample.size(); ++i) {
      EXPECT_EQ(back[i].MEASUREMENT_DAY, sample[i].MEASUREMENT_DAY);
      EXPECT_EQ(back[i].STEP_COUNT, sample[i].STEP_COUNT);
      EXPECT_EQ(back[i].ACTIVITY_LEVEL[7], sample[i].ACTIVITY_LEVEL[7]);
      EXPECT_EQ(back[i].EVENT[0], "0830");
      EXPECT_EQ(back[i].EVENT[2], "");
      EXPECT_EQ(back[i].WEEK_DAY, sample[i].WEEK_DAY);
    }
    // The first twelve characters hold the first six values. The leading -1 was written as an
    // empty cell, so this also shows that a gap in the measurement does not turn into a zero.
    const std::string block = fresh.Scalar("SELECT [ACT_LEVEL_BLOCK] FROM [TIME_MEASUREMENT_BLOCK] WHERE [SEQ_NUM] = '2'");
    EXPECT_EQ(block.substr(0, 12), "-1,7,4,1,8,5") << lang;  // an empty cell comes back as -1
  }
}

// A file that cannot be written is the user's error line, never a success.
TEST_F(BatchTest, AFileThatCannotBeWrittenIsAnErrorLine) {
  // The job as a whole still ends as Done. Trouble with one user is counted in exportErrorCount
  // and told in resultText, and the bar still runs to its end.
  AddUserWithDays({"U000000001", "G000000001", "Ann", "", "Lee", "", "L01"}, SampleWeek());
  TempDir out;
  // The folder is absent on purpose. The export must not create it, which is checked below.
  ProgressJobData d = ExportRequest(out.Path() / "missing", 0, {"U000000001"});
  RecordingProgress view;
  ASSERT_EQ(CSVBatchExport(d, view), JobStatus::Done);
  EXPECT_EQ(d.exportErrorCount, 1);
  EXPECT_NE(d.resultText.find("L01"), std::string::npos) << d.resultText;
  EXPECT_FALSE(fs::exists(out.Path() / "missing"));
  EXPECT_TRUE(view.reachedMax);
}

TEST_F(BatchTest, ExportPeriodClampingLimitsAndErrorLines) {
  AddUserWithDays({"U000000001", "G000000001", "Ann", "", "Lee", "", "L01"}, SampleWeek());
  AddUser({"U000000002", "G000000001", "Bo", "", "Ng", "", "L02"});  // no data at all
  ScopedLanguage lang("1");
  TempDir out;
  // A wide request is cut to the user's first and last day.
  ProgressJobData wide = ExportRequest(out.Path(), 1, {"U000000001", "U000000002", "U000009999"}, "20230101", "20241231");
  RecordingProgress view;
  ASSERT_EQ(CSVBatchExport(wide, view), JobStatus::Done);
  // The two errors are L02, who has no days, and U000009999, who is not stored. Neither keeps the
  // first user's file from being written.
  EXPECT_EQ(wide.exportErrorCount, 2);
  EXPECT_NE(wide.resultText.find("Login ID=L02,Name=Bo Ng@No measurement data in the period"), std::string::npos)
      << wide.resultText;
  EXPECT_NE(wide.resultText.find("U000009999 cannot be read"), std::string::npos);
  const std::string file = Utf8Of(out.Path() / "L01_Ann Lee_20240112.csv");
  // English dates are month/day/year. The 10th is the user's last day, so no line for the 11th may
  // follow although the request runs to the end of the year.
  EXPECT_NE(file.find("\r\n01/10/2024,"), std::string::npos);
  EXPECT_EQ(file.find("01/11/2024"), std::string::npos);
  // Users that fail advance the bar too: three users asked for, three steps.
  EXPECT_EQ(view.steps, 3);

  // MAX_RECORD: 4 days pass a limit of 4, not of 3.
  for (const auto& [limit, written] : std::vector<std::pair<std::string, bool>>{{"4", true}, {"3", false}, {"-1", true}}) {
    // The limit is compared with calendar days in the period, not with stored records. The 7th to
    // the 10th count as 4 although only 3 have data, so a limit of 3 refuses the export. A value
    // of -1 sets no limit.
    WriteIniString(GetConfigPath(), "CSV", "MAX_RECORD", limit);
    TempDir folder;
    // Boxes from the previous round are dropped, so the check below sees only what this limit
    // brought up.
    boxes_->Clear();
    ProgressJobData d = ExportRequest(folder.Path(), 0, {"U000000001"});
    RecordingProgress v;
    CSVBatchExport(d, v);
    EXPECT_EQ(fs::exists(folder.Path() / "L01_Ann Lee_20240112.csv"), written) << limit;
    EXPECT_EQ(d.exportErrorCount, written ? 0 : 1);
    // Going over the limit gives both an error count and one message box that names the limit, and
    // no file is left in the folder.
    if (!written) {
      ASSERT_EQ(boxes_->Keys(), std::vector<std::string>{"CSVE-W-0001"});
      EXPECT_NE(boxes_->Shown()[0].text.find("MAX Record is 3 records"), std::string::npos);
    }
  }
}

TEST_F(BatchTest, ExportCancelStopsBetweenUsers) {
  // Each user gets a receive ID of their own, R000000101 to R000000105, so the five sets of days
  // stay apart.
  for (int i = 1; i <= 5; ++i)
    AddUserWithDays({"U00000000" + std::to_string(i), "G000000001", "N" + std::to_string(i), "", "X", "", "L0" + std::to_string(i)},
                    SampleWeek(), "R00000010" + std::to_string(i));
  ScopedLanguage lang("0");
  TempDir out;
  ProgressJobData d = ExportRequest(out.Path(), 0, {"U000000001", "U000000002", "U000000003", "U000000004", "U000000005"});
  RecordingProgress view;
  // The cancel takes effect after three steps. Files one to three are kept and the fourth user is
  // not begun. The job still returns Done, so the bar that stops short of its maximum is the sign
  // of the cancel.
  view.cancelAfter = 3;
  ASSERT_EQ(CSVBatchExport(d, view), JobStatus::Done);
  EXPECT_TRUE(fs::exists(out.Path() / "L03_N3_20240112.csv"));
  EXPECT_FALSE(fs::exists(out.Path() / "L04_N4_20240112.csv"));
  EXPECT_FALSE(view.reachedMax);
}

TEST(ExportFileName, NamesStayInTheFolderAndNeverCollide) {
  ScopedLanguage lang("1");
  // The set is shared by all the cases and collects the names already given out. The fifth case
  // repeats the first and therefore gets "(2)" in front of the date, so the order of the cases
  // matters.
  std::set<std::string> taken;
  // Each character that a file name cannot hold becomes one underscore, while dots stay.
  // "../../etc/passwd" turns into ".._.._etc_passwd", which has no separator left and so names a
  // file inside the folder.
  struct Case {
    const char* csvName;
    const char* file;
  } cases[] = {
      {"L01_Ann Lee", "L01_Ann Lee_20240112.csv"},
      {"../../etc/passwd", ".._.._etc_passwd_20240112.csv"},
      {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i_20240112.csv"},
      {"tab\there", "tab_here_20240112.csv"},
      {"L01_Ann Lee", "L01_Ann Lee(2)_20240112.csv"},
      {"_Solo", "_Solo_20240112.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportFileName(c.csvName, "20240112", taken), c.file);
}

// The ending with underscore, eight digits and .csv is taken off first, and the rest is split at
// its first underscore. "L01_Ann_Marie" gives login L01 and name Ann_Marie. With no underscore, or
// with one in front, the login is empty.
TEST(ParseCSVFileName, LoginAndNameSplit) {
  struct Case {
    const char* file;
    bool ok;
    const char* login;
    const char* name;
  } cases[] = {
      {"L01_Ann_20240112.csv", true, "L01", "Ann"},
      {"Ann_20240112.CSV", true, "", "Ann"},
      {"L01_Ann_Marie_20240112.csv", true, "L01", "Ann_Marie"},
      {"_Ann_20240112.csv", true, "", "Ann"},
      {"L01_Ann_2024011.csv", false, "", ""},
      {"L01_Ann_20240112.txt", false, "", ""},
  };
  for (const Case& c : cases) {
    // Both outputs start as "x", so the rejected names also prove that the function clears them
    // and does not leave old values behind.
    std::string login = "x", name = "x";
    EXPECT_EQ(ParseCSVFileName(c.file, login, name), c.ok) << c.file;
    EXPECT_EQ(login, c.login) << c.file;
    EXPECT_EQ(name, c.name) << c.file;
  }
  // Only the last extension counts, in upper or lower case. A file called just "csv" has no
  // extension and is refused.
  EXPECT_TRUE(IsCSVFile("/x/a.CsV"));
  EXPECT_FALSE(IsCSVFile("/x/a.csv.bak"));
  EXPECT_FALSE(IsCSVFile("/x/csv"));
}

TEST_F(BatchTest, ImportCreatesUsersChecksNamesAndKeepsFilesWhole) {
  ScopedLanguage lang("0");
  // A Japanese export of one user is the input of every case below (the
  // fixture's user number is above those the program draws).
  TempDir exported;
  AddUserWithDays({"U000000901", "G000000001", "Ann", "", "Lee", "", "L01"}, SampleWeek());
  const std::string good = ExportOfAnn(exported.Path());
  // With this prefix and a counter of 41 the next generated login is CDEF42: the first two letters
  // of the prefix drop out and the counter goes up by one.
  WriteIniString(GetConfigPath(), "CSV", "CSVLOGINID_PREFIX", "ABCDEF");
  WriteIniString(GetConfigPath(), "CSV", "CSVLOGINID_MAX", "41");

  TempDir in;
  auto put = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(in.Path() / name, std::ios::binary) << bytes;
  };
  put("Mia_20240112.csv", good);                        // new user, generated login CDEF42
  put("ABCDEFGHIJK_Bo_20240112.csv", good);             // login of 11 characters
  // The good file is decoded, the step count 9120 of the 8th is changed, and the text is encoded
  // again, so this one cell is the only difference.
  put("L09_Bad_20240112.csv", [&] {                     // a step count with a letter
    std::string t = *platform::ShiftJisToUtf8(good);
    t.replace(t.find(",9120,"), 6, ",91x0,");
    return platform::Utf8ToShiftJis(t);
  }());
  put("notes.txt", "not a CSV file");
  // The same content in UTF-8 with its byte order mark must be read like the Shift-JIS file. L01
  // exists already, so this import updates a user and makes none.
  put("L01_Ann_20240113.csv", "\xEF\xBB\xBF" + *platform::ShiftJisToUtf8(good));  // UTF-8 with a mark
  ProgressJobData d;
  d.importFolder = in.Path().string();
  RecordingProgress view;
  ASSERT_EQ(CSVBatchImport(d, view), JobStatus::Done);
  // The text file is not counted as seen, although it does move the bar.
  EXPECT_EQ(d.importFilesSeen, 4);
  EXPECT_EQ(d.importFilesImported, 2) << d.resultText;
  EXPECT_EQ(view.steps, 5);  // every file of the folder advances the bar
  EXPECT_TRUE(view.reachedMax);
  EXPECT_NE(d.resultText.find("CSVインポート成功@ファイル名=Mia_20240112.csv@利用者新規登録 ログインID=CDEF42,氏名=Mia"),
            std::string::npos)
      << d.resultText;
  // The counter is written back, so the next generated login continues from 42.
  EXPECT_EQ(GetIniString(GetConfigPath(), "CSV", "CSVLOGINID_MAX"), "42");
  EXPECT_NE(d.resultText.find("ABCDEFGHIJK_Bo_20240112.csv@ファイル名のログインIDまたは氏名が長すぎます"), std::string::npos);
  EXPECT_NE(d.resultText.find("L09_Bad_20240112.csv@エラー行="), std::string::npos);
  EXPECT_NE(d.resultText.find("L01_Ann_20240113.csv@利用者更新 ログインID=L01"), std::string::npos);
  // The failed file made no user and stored no row.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [USER] WHERE [LOGIN_ID] = 'L09'"), "0");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [USER] WHERE [LOGIN_ID] = 'CDEF42'"), "1");
  // The 3 days stored at the start and the 3 imported ones are both kept: an import adds rows and
  // does not replace those of the same date.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [DAY_MEASUREMENT] WHERE [USER_ID] = 'U000000901'"), "6");
}

TEST_F(BatchTest, ImportCancelStopsBetweenFiles) {
  ScopedLanguage lang("0");
  TempDir exported;
  AddUserWithDays({"U000000901", "G000000001", "Ann", "", "Lee", "", "L01"}, SampleWeek());
  const std::string good = ExportOfAnn(exported.Path());
  TempDir in;
  // The files hold the same bytes, but each name carries a new login, so each imported file makes
  // one user with three days.
  for (int i = 1; i <= 5; ++i)
    std::ofstream(in.Path() / ("M0" + std::to_string(i) + "_P" + std::to_string(i) + "_20240112.csv"), std::ios::binary)
        << good;
  ProgressJobData d;
  d.importFolder = in.Path().string();
  RecordingProgress view;
  // The checks count logins that begin with M0 and do not name files, so they hold whichever two
  // files the job takes first.
  view.cancelAfter = 2;
  ASSERT_EQ(CSVBatchImport(d, view), JobStatus::Done);
  // The file in hand is finished whole; no later file is begun.
  EXPECT_EQ(d.importFilesSeen, 2);
  EXPECT_EQ(d.importFilesImported, 2) << d.resultText;
  EXPECT_EQ(view.steps, 2);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [USER] WHERE [LOGIN_ID] LIKE 'M0%'"), "2");
  // Two imported users with three days each give 6. The join leaves out the days of L01, from
  // which the files were made.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [DAY_MEASUREMENT] d JOIN [USER] u ON u.[USER_ID] = d.[USER_ID] "
                       "WHERE u.[LOGIN_ID] LIKE 'M0%'"),
            "6");
}

TEST_F(BatchTest, AFailedFileTakesItsNewUserWithIt) {
  ScopedLanguage lang("0");
  TempDir exported;
  AddUserWithDays({"U000000901", "G000000001", "Ann", "", "Lee", "", "L01"}, SampleWeek());
  TempDir in;
  // The export has to come before the table is dropped, since it writes the block rows too.
  std::ofstream(in.Path() / "N77_Zed_20240112.csv", std::ios::binary) << ExportOfAnn(exported.Path());
  // Storing the blocks fails, after the user was made in the same transaction.
  db_.Exec("DROP TABLE [TIME_MEASUREMENT_BLOCK]");
  ProgressJobData d;
  d.importFolder = in.Path().string();
  RecordingProgress view;
  ASSERT_EQ(CSVBatchImport(d, view), JobStatus::Done);
  EXPECT_EQ(d.importFilesImported, 0);
  EXPECT_NE(d.resultText.find("N77_Zed_20240112.csv@不正なデータがありました"), std::string::npos) << d.resultText;
  // The user row was already inserted when the blocks failed, so its absence shows that the whole
  // file was rolled back, not just its measurements.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [USER] WHERE [LOGIN_ID] = 'N77'"), "0");
}

TEST_F(BatchTest, ReaderAcceptsOtherKindsAndRejectsBadLines) {
  TempDir dir;
  const std::string head1 = "受信日,2024/01/12,CPU No:      ,Data Format Ver.,1,,\"A \"\r\n";
  const std::string titles = "測定日,身長,体重,性別,年齢,曜日,目標運動量,総消費量,運動量,歩数\r\n";
  const std::string sub = ",,,,,,,,,,強度０,強度１,強度２,強度３,強度４,強度５,強度６,強度７,強度８,強度９,微小運動,,\r\n";
  // The literals are UTF-8 in the source and are written as Shift-JIS. The helper returns the path
  // for the reader to open.
  auto write = [&](const std::string& name, const std::string& body) {
    std::ofstream(dir.Path() / name, std::ios::binary) << platform::Utf8ToShiftJis(body);
    return (dir.Path() / name).string();
  };
  // Tag "1": counts in 2-minute units (times 216); a Tuesday may come first.
  std::vector<CsvDayRecord> days(1);
  int line = 0;
  ASSERT_TRUE(ReadCSVData(days, write("k2.csv", head1 + titles + sub +
                                                    "2024/01/09,170,65,M,41,(火),300,2000,300,5000,1,2,3,4,5,0,0,0,0,1.5,7,,\r\n"),
                          line));
  // One day was read but the list has two elements: the reader fills the element it was given and
  // leaves a spare one at the end. A caller must not take the size as the number of days.
  ASSERT_EQ(days.size(), 2u);
  // The fifth level cell is 5, and 5 times 216 is 1080. The last one is 1.5, which is cut to 1
  // before it is multiplied, giving 216 and not 324. The total of 1296 is six such units.
  EXPECT_EQ(days[0].ACTIVITY_LEVEL[4], "1080");
  EXPECT_EQ(days[0].ACTIVITY_LEVEL[9], "216");
  EXPECT_EQ(days[0].ACCUMULATION_TIME, "1296");
  EXPECT_EQ(days[0].WEEK_DAY, "2");
  EXPECT_EQ(days[0].LatestOfDay, kTrue);

  struct Bad {
    const char* what;
    std::string text;
    int line;
  } bad[] = {
      {"unknown tag", "受信日,2024/01/12,CPU No:,Data Format Ver.,Zn014,,\r\n" + titles + sub, 1},
      {"no titles", head1 + "\r\n", 2},
      {"weekday", head1 + titles + sub + "2024/01/09,170,65,M,41,(祝),300,2000,300,5000\r\n", 4},
      {"letters", head1 + titles + sub + "2024/01/09,170,65,M,41,(火),300,2000,3o0,5000\r\n", 4},
      {"Tuesday first", "受信日,2024/01/12,CPU No:,Data Format Ver.,VERO-JP,,\r\n" + titles + sub +
                            "2024/01/09,170,65,M,41,(火),300,2000,300,5000\r\n", 4},
  };
  for (const Bad& b : bad) {
    std::vector<CsvDayRecord> r(1);
    EXPECT_FALSE(ReadCSVData(r, write("bad.csv", b.text), line)) << b.what;
    EXPECT_EQ(line, b.line) << b.what;
  }
}

// Only the middle user has measurements, so users with and without data both pass through the
// delete. Each user is one step of the bar.
TEST_F(BatchTest, GroupDeleteRemovesUsersTheirDataAndTheGroup) {
  db_.Exec("INSERT INTO [GROUP] ([GROUP_ID], [GROUP_NAME]) VALUES ('G000000005', 'Walkers')");
  AddUser({"U000000011", "G000000005", "A", "", "X", "", "A1"});
  AddUserWithDays({"U000000012", "G000000005", "B", "", "X", "", "B1"}, SampleWeek());
  AddUser({"U000000013", "G000000005", "C", "", "X", "", "C1"});
  RecordingProgress view;
  EXPECT_EQ(DeleteGroup("G000000005", view), 0);
  EXPECT_EQ(view.steps, 3);
  EXPECT_TRUE(view.reachedMax);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [USER] WHERE [GROUP_ID] = 'G000000005'"), "0");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [GROUP] WHERE [GROUP_ID] = 'G000000005'"), "0");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [DAY_MEASUREMENT] WHERE [USER_ID] = 'U000000012'"), "0");

  // A user that cannot be deleted keeps the group.
  db_.Exec("INSERT INTO [GROUP] ([GROUP_ID], [GROUP_NAME]) VALUES ('G000000006', 'Kept')");
  AddUserWithDays({"U000000021", "G000000006", "D", "", "X", "", "D1"}, SampleWeek(), "R000000200");
  // RAISE(ABORT) makes each delete on this table fail. The trigger is created only now because it
  // would have stopped the first group's delete as well.
  db_.Exec("CREATE TRIGGER [no_delete] BEFORE DELETE ON [DAY_MEASUREMENT] BEGIN SELECT RAISE(ABORT, 'kept'); END");
  RecordingProgress again;
  // The group row goes only after its users. As this user's days cannot be deleted, both the user
  // and the group must still be there afterwards.
  EXPECT_NE(DeleteGroup("G000000006", again), 0);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [GROUP] WHERE [GROUP_ID] = 'G000000006'"), "1");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [USER] WHERE [USER_ID] = 'U000000021'"), "1");
}

TEST_F(BatchTest, GroupDeleteOfAnEmptyGroupAndOfAGroupRowThatStays) {
  // A group without users: nothing to count, the group row goes.
  db_.Exec("INSERT INTO [GROUP] ([GROUP_ID], [GROUP_NAME]) VALUES ('G000000007', 'Empty')");
  RecordingProgress empty;
  EXPECT_EQ(DeleteGroup("G000000007", empty), 0);
  // With no users there are no steps, yet the bar must still reach its end.
  EXPECT_EQ(empty.steps, 0);
  EXPECT_TRUE(empty.reachedMax);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [GROUP] WHERE [GROUP_ID] = 'G000000007'"), "0");

  // The group row itself cannot be deleted: its users are gone, the row
  // stays, and the job says it failed.
  db_.Exec("INSERT INTO [GROUP] ([GROUP_ID], [GROUP_NAME]) VALUES ('G000000008', 'Stays')");
  AddUserWithDays({"U000000031", "G000000008", "E", "", "X", "", "E1"}, SampleWeek(), "R000000300");
  db_.Exec("CREATE TRIGGER [group_stays] BEFORE DELETE ON [GROUP] BEGIN SELECT RAISE(ABORT, 'kept'); END");
  RecordingProgress stays;
  // 3 is the code for a group row that could not be removed. The user's delete is not undone by
  // this failure, so the group stays behind empty and the bar stops after one step, short of its
  // maximum.
  EXPECT_EQ(DeleteGroup("G000000008", stays), 3);
  EXPECT_EQ(stays.steps, 1);
  EXPECT_FALSE(stays.reachedMax);
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [GROUP] WHERE [GROUP_ID] = 'G000000008'"), "1");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [USER] WHERE [GROUP_ID] = 'G000000008'"), "0");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [DAY_MEASUREMENT] WHERE [USER_ID] = 'U000000031'"), "0");
  // The failure is also written to the trace log with the name of the database call.
  EXPECT_NE(db_.Tree().Read("log/trace.log").find("QVDB_DeleteGroupInfo Error"), std::string::npos);
}

// What each batch job gives the progress dialog, and the job result the
// dialog hands back for it.
TEST_F(BatchTest, EachJobGivesItsStatusAndItsResultNumber) {
  db_.Exec("INSERT INTO [GROUP] ([GROUP_ID], [GROUP_NAME]) VALUES ('G000000009', 'Stays')");
  db_.Exec("CREATE TRIGGER [group_stays] BEFORE DELETE ON [GROUP] BEGIN SELECT RAISE(ABORT, 'kept'); END");
  const fs::path folder = db_.Tree().Root() / "jobs";
  fs::create_directories(folder);
  // The three jobs share one signature, so a single loop can run them and compare status, result
  // number and count of message boxes.
  const struct {
    const char* what;
    std::function<JobStatus(ProgressJobData&, ProgressView&)> job;
    JobStatus status;
    std::int32_t result;
    std::size_t boxes;  // a failure is told once
  } cases[] = {
      {"export of a user that cannot be read", CSVBatchExport, JobStatus::Done, 0, 0},
      {"import of an empty folder", CSVBatchImport, JobStatus::Done, 0, 0},
      {"import of a folder that is not there", CSVBatchImport, JobStatus::Failed, -1, 1},
      {"delete of a group whose row stays", DeleteCurrentGroupJob, JobStatus::GroupNotDeleted, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    boxes_->Clear();
    // This user is not stored, so the export writes no file. The folder is therefore still empty
    // when the next case imports from it.
    ProgressJobData d = ExportRequest(folder, 0, {"U000000404"});
    // Only the case that expects Failed gets a folder that does not exist. An existing folder
    // without files counts as Done.
    d.importFolder = (c.status == JobStatus::Failed ? folder / "missing" : folder).string();
    // The delete job takes its group from the current group and not from the job data, so it has
    // to be set before the call.
    SetCurrentGroup("G000000009", "");
    RecordingProgress view;
    const JobStatus status = c.job(d, view);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(JobResultCode(status), c.result);
    EXPECT_EQ(boxes_->Shown().size(), c.boxes);
  }
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [GROUP] WHERE [GROUP_ID] = 'G000000009'"), "1");
}

// The numbers within one receive ID stop at 999, so a longer file has to be spread over several.
// The test sends 1000 days through export and import and counts what arrives.
TEST_F(BatchTest, AFileOfMoreThan999DaysIsStoredWhole) {
  ScopedLanguage lang("0");
  std::vector<CsvDayRecord> days;
  // A thousand days from here end on 2023/09/30, inside the period asked for further down.
  CalendarDate d = CalendarDate::FromYmd(2021, 1, 4);
  for (int i = 0; i < 1000; ++i, d = d + 1) days.push_back(StoredDay(d.ToYmd(), GetWeekdayNo(d.ToSlashYmd()), 5000 + i));
  // The days are stored in two parts of 600 and 400 under separate receive IDs, so the starting
  // data stays below the limit.
  AddUserWithDays({"U000000901", "G000000001", "Ann", "", "Lee", "", "L01"},
                  std::vector<CsvDayRecord>(days.begin(), days.begin() + 600), "R000000900");
  UserInfo u;
  u.USER_ID = "U000000901";
  ASSERT_EQ(StoreImportedDays("R000000901", u, std::vector<CsvDayRecord>(days.begin() + 600, days.end()), "20240110120000"), 400);
  TempDir out;
  ProgressJobData e = ExportRequest(out.Path(), 1, {"U000000901"}, "20210101", "20231231");
  RecordingProgress v;
  ASSERT_EQ(CSVBatchExport(e, v), JobStatus::Done);
  ASSERT_EQ(e.exportErrorCount, 0) << e.resultText;
  ProgressJobData d2;
  d2.importFolder = out.Path().string();
  ASSERT_EQ(CSVBatchImport(d2, v), JobStatus::Done);
  ASSERT_EQ(d2.importFilesImported, 1) << d2.resultText;
  // 1000 days from the set-up and 1000 from the import. The four receive IDs are the two used
  // above and two for the import, which holds 999 days in one and the last day in the other.
  EXPECT_EQ(db_.Scalar("SELECT COUNT(*) FROM [DAY_MEASUREMENT] WHERE [USER_ID] = 'U000000901'"), "2000");
  EXPECT_EQ(db_.Scalar("SELECT COUNT(DISTINCT [RECEIVE_ID]) FROM [DAY_MEASUREMENT]"), "4");
  // The cast compares the values as numbers. As text, "999" would rank above "1000" and hide a
  // number that went too high.
  EXPECT_EQ(db_.Scalar("SELECT MAX(CAST([SEQ_NUM] AS INTEGER)) FROM [DAY_MEASUREMENT]"), "999");
}

TEST_F(BatchTest, CutOrDaylessFilesAreRefusedWholeNamingTheirLine) {
  ScopedLanguage lang("0");
  TempDir exported;
  AddUserWithDays({"U000000901", "G000000001", "Ann", "", "Lee", "", "L01"}, SampleWeek());
  // 3 header lines, 10 day lines (6 of them lead-in), 6 empty lines, the
  // block header and 720 block rows: 740 lines, each ended by CR LF.
  const std::string good = ExportOfAnn(exported.Path());
  // Returns the first n lines with their CR LF. The +2 steps over each line end, and n must not be
  // larger than the number of lines, or the search would run out and start again near the front.
  auto firstLines = [&](int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = good.find("\r\n", at) + 2;
    return good.substr(0, at);
  };
  // The line of a byte is the number of line feeds before it plus one, so a byte in the first line
  // gives 1.
  auto lineAt = [&](std::size_t byte) { return static_cast<int>(std::count(good.begin(), good.begin() + byte, '\n')) + 1; };
  // The row has ten cells: six empty ones for the lead-in days, then 3 for the 7th, 3 for the 8th,
  // nothing for the 9th and 8 for the 10th. The assertion guards the cases that cut or replace
  // this row.
  const std::string lastRow = "23:58,,,,,,,3,3,,8\r\n";
  ASSERT_EQ(good.substr(good.size() - lastRow.size()), lastRow);
  const std::string body = good.substr(0, good.size() - lastRow.size());
  std::string letter = good;
  // The offset is the first byte of the row. "00:30," is six bytes long, so +6 lands at the start
  // of the first cell.
  const std::size_t row0030 = good.find("\r\n00:30,") + 2;
  letter.insert(row0030 + 6, "x");  // into the first day's cell

  // When day lines are present and the file ends too early, the error names the last line there
  // is: 13, 19, 400 or 740. With no day line it names the one after the end, so 3 header lines
  // give 4, and two empty lines more give 6.
  struct Case {
    const char* what;
    std::string bytes;
    int line;  // the line the error names
  } cases[] = {
      {"cut in half", good.substr(0, good.size() / 2), lineAt(good.size() / 2)},
      {"cut at a line end in the block rows", firstLines(400), 400},
      {"last row without its line end", good.substr(0, good.size() - 2), 740},
      {"last row one cell short", body + "23:58,,,,,,,3,3,\r\n", 740},
      {"day lines only", firstLines(13), 13},
      {"day lines and the empty lines", firstLines(19), 19},
      {"header lines only", firstLines(3), 4},
      {"header and empty lines", firstLines(3) + "\r\n\r\n", 6},
      {"first line cut", good.substr(0, 20), 1},
      {"a letter in a block row", letter, lineAt(row0030)},
  };
  // Both baselines are taken before the first bad file, and each case must leave them unchanged. A
  // refused file may neither store a row in any table nor use up a generated login number.
  const std::string loginMax = GetIniString(GetConfigPath(), "CSV", "CSVLOGINID_MAX");
  const auto before = RowCounts(db_);
  int n = 0;
  for (const Case& c : cases) {
    // Every other file names a new user (a generated login), the others the
    // existing user L01.
    TempDir in;
    // An even n gives Zed and an odd one L01, so the first case is a new user.
    const std::string name = n++ % 2 ? "L01_Ann_20240112.csv" : "Zed_20240112.csv";
    std::ofstream(in.Path() / name, std::ios::binary) << c.bytes;
    ProgressJobData d;
    d.importFolder = in.Path().string();
    RecordingProgress view;
    ASSERT_EQ(CSVBatchImport(d, view), JobStatus::Done) << c.what;
    EXPECT_EQ(d.importFilesSeen, 1) << c.what;
    EXPECT_EQ(d.importFilesImported, 0) << c.what;
    EXPECT_NE(d.resultText.find("CSVインポートエラー@ファイル名=" + name + "@エラー行=" + std::to_string(c.line) + "行目"),
              std::string::npos)
        << c.what << ": " << d.resultText;
    EXPECT_EQ(RowCounts(db_), before) << c.what;
    EXPECT_EQ(GetIniString(GetConfigPath(), "CSV", "CSVLOGINID_MAX"), loginMax) << c.what;
  }
  // The whole file still imports.
  TempDir in;
  // This comes last because it adds rows and would upset the row counts compared above. It also
  // shows that the refusals came from the damage and not from the export itself.
  std::ofstream(in.Path() / "Zed_20240112.csv", std::ios::binary) << good;
  ProgressJobData d;
  d.importFolder = in.Path().string();
  RecordingProgress view;
  ASSERT_EQ(CSVBatchImport(d, view), JobStatus::Done);
  EXPECT_EQ(d.importFilesImported, 1) << d.resultText;
}
