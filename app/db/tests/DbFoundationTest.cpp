// The encrypted database, its connection, error convention, fixed-width
// records and comparisons.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/FailureReporter.h"
#include "db/CommonADO.h"
#include "db/DBCheck.h"
#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBStatement.h"
#include "db/DBUtil.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "db/QVDBAccess_Users.h"
#include "testsupport/db/MessageLanguage.h"
#include "testsupport/db/TestDatabase.h"
#include "seams/MessageBoxes.h"

using vt::test::InstalledDatabase;

// Path and password are passed by reference, and empty ones come back filled with the defaults
// that were used. QVDB_Open gives 0 for success and 1 for failure, unlike the kTrue and kFalse of
// the other calls. InstalledDatabase(false) leaves the opening to the test.
TEST(DbConnection, OpenWithEmptySettingsUsesDefaultsAndWritesThemBack) {
  InstalledDatabase db(false);
  platform::ScopedScriptedBoxes boxes;
  std::string path, password;
  ASSERT_EQ(QVDB_Open(path, password), 0);
  EXPECT_EQ(path, "..\\data\\mdb\\ZOLT.mdb");
  EXPECT_EQ(password.size(), 8u);
  EXPECT_EQ(CheckUserTable(), kTrue);
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(QVDB_Close(), 0);
  EXPECT_EQ(DBConnection(), nullptr);
}

// The box must not repeat the password that was tried, and a failed open must leave no connection
// behind. Comparing rfind(..., 0) with 0 checks only the beginning of the text, so the detail
// after it may vary.
TEST(DbConnection, WrongPasswordShowsOneConnectBoxAndFails) {
  InstalledDatabase db(false);
  platform::ScopedScriptedBoxes boxes;
  std::string path, password = "wrongpass";
  EXPECT_EQ(QVDB_Open(path, password), 1);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text.rfind("ConnectDB : ", 0), 0u) << boxes->Shown()[0].text;
  EXPECT_EQ(boxes->Shown()[0].text.find("wrongpass"), std::string::npos);
  EXPECT_EQ(DBConnection(), nullptr);
}

// SQLite creates a missing file when opened with its default flags, which would turn a lost
// database into an empty one. The open has to fail instead and leave the disk as it was.
TEST(DbConnection, MissingFileFailsAndIsNotCreated) {
  InstalledDatabase db(false);
  std::filesystem::remove(db.File());
  platform::ScopedScriptedBoxes boxes;
  std::string path, password;
  EXPECT_EQ(QVDB_Open(path, password), 1);
  EXPECT_FALSE(std::filesystem::exists(db.File()));
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text.rfind("ConnectDB : ", 0), 0u);
}

// The box keeps its fixed "ConnectDB : " and the file; what we add about the
// failure comes from the installed message resource, in its language.
TEST(DbConnection, ConnectBoxDetailComesFromTheMessagesInTheirLanguage) {
  namespace fs = std::filesystem;
  using vt::test::MessageLanguage;
  // The engine's wording is the same in both languages, so it is filled into the message as a
  // detail and exempted from the language check below.
  const char* const kEngineText = "file is encrypted or is not a database";  // the engine's own
  const struct {
    const char* name;
    const char* key;
    std::string password;
  } failures[] = {
      {"missing key file", "DBCN-C-0001", ""},
      {"key file without a key", "DBCN-C-0002", ""},
      {"empty database file", "DBCN-C-0004", "abcdefgh"},
      {"wrong password", "DBCN-C-0003", "wrongpass"},
  };
  for (MessageLanguage language : {MessageLanguage::Japanese, MessageLanguage::English}) {
    for (const auto& f : failures) {
      SCOPED_TRACE(f.name);
      // Each case needs an installation of its own, because most of them damage the files.
      InstalledDatabase db(false);
      vt::test::ScopedMessages messages(db.Tree(), language);
      const fs::path keyFile = db.Tree().Conf() / "deploy.cnf";
      // The box shows resolved paths, so the expected ones are resolved as well, before a file may
      // be removed.
      const std::string shownKey = fs::weakly_canonical(keyFile).string();
      const std::string shownDb = fs::weakly_canonical(db.File()).string();
      const std::string key = f.key;
      // At most one file is spoiled per case, so each failure has a single cause; the wrong
      // password needs no change on disk.
      if (key == "DBCN-C-0001") fs::remove(keyFile);
      // The section is present but holds no key, which has to be reported differently from a file
      // that is not there.
      if (key == "DBCN-C-0002") vt::test::WriteFile(keyFile, "[DEPLOY]\n");
      if (key == "DBCN-C-0004") vt::test::WriteFile(db.File(), "");
      const std::string detail = key == "DBCN-C-0003"   ? MessageText(key, {{"detail", kEngineText}})
                                 : key == "DBCN-C-0004" ? MessageText(key)
                                                        : MessageText(key, {{"file", shownKey}});
      ASSERT_NE(detail.rfind(key, 0), 0u) << "the resource holds " << key;
      platform::ScopedScriptedBoxes boxes;
      std::string path, password = f.password;
      EXPECT_EQ(QVDB_Open(path, password), 1);
      ASSERT_EQ(boxes->Shown().size(), 1u);
      const std::string& text = boxes->Shown()[0].text;
      EXPECT_EQ(text, "ConnectDB : " + shownDb + ": " + detail);
      // The fixed beginning, the paths and the engine's text may appear in either language; any
      // other text of the wrong language is returned and shown by the failing check.
      EXPECT_EQ(vt::test::OtherLanguageIn(text, language, {"ConnectDB : ", shownDb, shownKey, kEngineText}), "")
          << text;
    }
  }
}

TEST(DbConnection, FileIsUnreadableWithoutThePassword) {
  InstalledDatabase db(false);
  const std::string head = vt::test::ReadFile(db.File()).substr(0, 16);
  // A plain SQLite file begins with these 16 bytes. The last one is zero, so the length is given;
  // from the bare literal std::string would stop after 15.
  EXPECT_NE(head, std::string("SQLite format 3\0", 16));
  sqlite3* raw = nullptr;
  // Opening succeeds even on an encrypted file, because SQLite does not read the contents until a
  // statement needs them. The query below is what has to fail.
  ASSERT_EQ(sqlite3_open_v2(db.File().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  EXPECT_NE(sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);
}

// CheckDB opens the database itself and closes it again. The message starts as "x" to show that
// success clears it.
TEST(DbCheck, ReadableDatabaseIsUsableAndLeftClosed) {
  InstalledDatabase db(false);
  platform::ScopedScriptedBoxes boxes;
  std::string message = "x";
  EXPECT_EQ(CheckDB(message), kTrue);
  EXPECT_EQ(message, "");
  EXPECT_EQ(DBConnection(), nullptr);
  EXPECT_TRUE(boxes->Shown().empty());
}

// The file opens but the table check fails, so the caller gets a text to show and no box has
// appeared yet.
TEST(DbCheck, MissingUserTableGivesTheDamagedText) {
  InstalledDatabase db;
  db.Exec("DROP TABLE [USER]");
  // The fixture's own connection has to be closed first, so that CheckDB starts from a closed
  // database as in the other cases.
  QVDB_Close();
  platform::ScopedScriptedBoxes boxes;
  std::string message;
  EXPECT_EQ(CheckDB(message), kFalse);
  EXPECT_EQ(message, kDamagedDatabaseText);
  EXPECT_EQ(DBConnection(), nullptr);
  EXPECT_TRUE(boxes->Shown().empty());
}

// The connect box has already told the user, so the message is cleared; kFalse with an empty
// message means there is nothing more to show.
TEST(DbCheck, MissingFileGivesEmptyMessageAfterTheConnectBox) {
  InstalledDatabase db(false);
  std::filesystem::remove(db.File());
  platform::ScopedScriptedBoxes boxes;
  std::string message = "x";
  EXPECT_EQ(CheckDB(message), kFalse);
  EXPECT_EQ(message, "");
  EXPECT_EQ(boxes->Shown().size(), 1u);
}

// ID_TABLE starts empty, so the code that hands out identifiers has to cope with a counter that
// has no row yet.
TEST(DbSetup, SeedsTheGroupsAndTheInstructor) {
  InstalledDatabase db;
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [GROUP] WHERE GROUP_ID IN ('G000000001', 'G999999999')"), "2");
  EXPECT_EQ(db.Scalar("SELECT GROUP_ID FROM [USER] WHERE USER_ID = 'U999999999'"), "G999999999");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [ID_TABLE]"), "0");
  std::string error;
  // Creating over an existing file is refused, so a repeated set-up cannot wipe stored data.
  EXPECT_FALSE(CreateInstalledDatabase(db.File().string(), "abcdefgh", "", error)) << "existing file kept";
}

// FIRST_NAME is 20 characters wide, so Abc is stored with 17 blanks after it. Str() gives a field
// with its padding and Trimmed() without.
TEST(DbRecords, FixedWidthFieldsAreStoredFullAndReadBackTrimmed) {
  InstalledDatabase db;
  UserRecord user;
  user.USER_ID = "U000000007";
  user.FIRST_NAME = "Abc";
  InsertRecord("USER", user);
  EXPECT_EQ(db.Scalar("SELECT FIRST_NAME FROM [USER] WHERE USER_ID = 'U000000007'"), "Abc" + std::string(17, ' '));

  db.Exec("UPDATE [USER] SET CPU_NO = NULL WHERE USER_ID = 'U000000007'");
  DbStatement read("SELECT * FROM [USER] WHERE USER_ID = ?");
  read.BindAll(std::string("U000000007"));
  ASSERT_TRUE(read.Step());
  UserRecord back;
  // A column named in this list may be NULL and comes back as blanks, six for CPU_NO. Without the
  // list the same row throws DbFailure, so a reader has to name the columns it accepts as NULL.
  ReadRecord(read, back, {"CPU_NO"});
  EXPECT_EQ(back.FIRST_NAME.Trimmed(), "Abc");
  EXPECT_EQ(back.CPU_NO.Str(), std::string(6, ' '));
  UserRecord strict;
  EXPECT_THROW(ReadRecord(read, strict), DbFailure);
}

// 日本語 is three characters but nine bytes in UTF-8. Counting bytes at width 5 would cut it inside
// the second character instead of adding two blanks.
TEST(DbRecords, WidthsCountCharactersNotBytes) {
  struct Case {
    std::string in;
    int width;
    std::string out;
  } cases[] = {
      {"abc", 5, "abc  "},
      {"abcdef", 3, "abc"},
      {"日本語", 5, "日本語  "},
      {"日本語テキスト", 3, "日本語"},
      {"", 2, "  "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitToWidth(c.in, c.width), c.out) << c.in;
    EXPECT_EQ(CharCount(FitToWidth(c.in, c.width)), c.width);
  }
  // The width belongs to the field, not to the value: assigning 60 characters leaves the first 50.
  FixedText general(50);
  general = std::string(60, 'x');
  EXPECT_EQ(general.Str(), std::string(50, 'x'));
}

// Flag 0 stays 0 when the stride is exactly "0" and becomes 2 for the other strides here, even the
// blank-padded "0  ". The stride is therefore not trimmed inside, and a caller passing padded
// field text gets a different answer. Flag 1 is kept whatever the stride of 55 suggests.
TEST(DbRecords, ResolveUnitFlagReportsAStrideOnAKrCodeAsTq) {
  EXPECT_EQ(ResolveUnitFlag("0", "0"), "0");
  EXPECT_EQ(ResolveUnitFlag("0", "55"), "2");
  EXPECT_EQ(ResolveUnitFlag("1", "55"), "1");
  EXPECT_EQ(ResolveUnitFlag("0", ""), "2");
  EXPECT_EQ(ResolveUnitFlag("0", "0  "), "2");
}

// The name is stored padded to its width, so both collations have to ignore trailing blanks for a
// short value to match. The columns' default also ignores case, even for Ä and ä, which SQLite's
// built-in NOCASE would not match because it folds ASCII letters only. Under EXACT, case and a
// leading blank both count.
TEST(DbCollations, OrdinaryIgnoresCaseAndTrailingBlanksExactOnlyBlanks) {
  InstalledDatabase db;
  UserRecord user;
  user.USER_ID = "U000000008";
  user.FIRST_NAME = "Abc";
  user.NICK_NAME = "Ärger";
  InsertRecord("USER", user);
  struct Case {
    const char* sql;
    std::string value;
    const char* count;
  } cases[] = {
      {"SELECT count(*) FROM [USER] WHERE FIRST_NAME = ?", "ABC", "1"},
      {"SELECT count(*) FROM [USER] WHERE FIRST_NAME = ?", "abc   ", "1"},
      {"SELECT count(*) FROM [USER] WHERE FIRST_NAME = ? COLLATE EXACT", "ABC", "0"},
      {"SELECT count(*) FROM [USER] WHERE FIRST_NAME = ? COLLATE EXACT", "Abc", "1"},
      {"SELECT count(*) FROM [USER] WHERE FIRST_NAME = ? COLLATE EXACT", " Abc", "0"},
      {"SELECT count(*) FROM [USER] WHERE NICK_NAME = ?", "ärger", "1"},
      {"SELECT count(*) FROM [USER] WHERE NICK_NAME = ? COLLATE EXACT", "ärger", "0"},
  };
  for (const auto& c : cases) {
    DbStatement q(c.sql);
    q.BindAll(c.value);
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.TextAt(0), c.count) << c.sql << " / " << c.value;
  }
}

// A failure has to give an empty identifier, since a lone prefix could be stored as if it were
// real. The box, the last error number and the last error text must all describe the same failure.
TEST(DbErrorConvention, FailureShowsOneBoxKeepsTheNumberAndGivesTheFailureValue) {
  InstalledDatabase db;
  db.Exec("DROP TABLE [ID_TABLE]");
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(GetNewUserId(), "") << "never a bare U";
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, StandardErrorText(std::stoi(GetLastErrNo())));
  EXPECT_EQ(GetLastErrText(), boxes->Shown()[0].text);
  EXPECT_EQ(boxes->Shown()[0].buttons, platform::BoxButtons::Ok);
  const std::string trace = db.Tree().Read("log/trace.log");
  EXPECT_NE(trace.find("|2|GetId"), std::string::npos) << trace;
}

// The explicit functions tell a failed read from an empty answer by their
// status alone: the operation and the engine's number, reported once, with
// the program's last error number set from that status.
TEST(DbErrorConvention, ExplicitReadsGiveTheStatusOfWhatFailed) {
  // Each case names the table whose loss makes its read fail, the operation the status must then
  // carry, and whether the read itself writes to the trace log.
  struct Case {
    const char* name;
    const char* table;
    const char* operation;
    bool traced;
    std::function<DbStatus()> read;
  } cases[] = {
      {"device owner", "CPU_TABLE", "QVDB_GetUserIDFromCPUNo", true,
       [] {
         // Starts with an old value because the output has to be cleared both when nothing is
         // found and when the read fails; the lambda runs once in each situation.
         std::string userId = "stale";
         const DbStatus status = ReadCpuNoOwner("ZZZ999", userId);
         EXPECT_EQ(userId, "");
         return status;
       }},
      {"group rows", "USER", "QVDB_GetUserInfoFromGroupId", true,
       [] {
         std::vector<UserRecord> rows(2);
         const DbStatus status = ReadGroupUserRows("G000000404", rows);
         EXPECT_TRUE(rows.empty());
         return status;
       }},
      {"group users", "USER", "QVDB_GetUserInfoFromGroupId", true,
       [] {
         std::vector<UserInfo> users(2);
         const DbStatus status = ReadGroupUsers("G000000404", users);
         EXPECT_TRUE(users.empty());
         return status;
       }},
      {"identifier counter", "ID_TABLE", "NextIdCounter", false,
       [] {
         // This call leaves no trace line of its own, while the failed GetNewUserId above leaves
         // one under GetId.
         IdRecord record;
         record.KEY = "02";
         return NextIdCounter(record);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InstalledDatabase db;
    platform::ScopedScriptedBoxes boxes;
    // Cleared first, so that a number still empty after the read shows that finding nothing set no
    // error.
    SetErrNo("");
    EXPECT_TRUE(c.read().Ok()) << "nothing there is no failure";
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(GetLastErrNo(), "");

    db.Exec(std::string("DROP TABLE [") + c.table + "]");
    const DbStatus failed = c.read();
    EXPECT_FALSE(failed.Ok());
    EXPECT_EQ(failed.operation, c.operation);
    // SQLite's extended result codes keep the primary code in the low byte, so the mask accepts
    // either form; the full number is what the last error keeps.
    EXPECT_EQ(failed.number & 0xff, SQLITE_ERROR);
    EXPECT_NE(failed.detail.find(c.table), std::string::npos) << failed.detail;
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, failed.Text());
    EXPECT_EQ(GetLastErrNo(), std::to_string(failed.number));
    const bool traced = db.Tree().Read("log/trace.log").find("|" + failed.Text() + "\r\n") != std::string::npos;
    EXPECT_EQ(traced, c.traced);
  }
}

// What the user sees is the window side's choice: with its reporter
// installed the layer raises no box of its own, and the last error is kept
// all the same.
TEST(DbErrorConvention, AnInstalledReporterIsToldInsteadOfABox) {
  // Only ErrorText adds a prefix here, so the plain comparisons below also show that neither
  // failure arrived through it.
  struct Recorder : FailureReporter {
    std::vector<std::string> said;
    void Message(const std::string& key, const std::string& extra) override { said.push_back(key + " " + extra); }
    void Text(const std::string& text) override { said.push_back(text); }
    void ErrorText(const std::string& text) override { said.push_back("error " + text); }
  } recorder;
  InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
  // The reporter is a local object passed by pointer and has to be taken out before the test ends,
  // or later failures would reach a dead object. An ASSERT before that point could return early
  // and skip the removal, so only EXPECT is used.
  InstallFailureReporter(&recorder);
  db.Exec("DROP TABLE [CPU_TABLE]");
  EXPECT_EQ(QVDB_GetUserIDFromCPUNo("AAA111"), "");
  std::string path, password = "wrongpass";
  EXPECT_EQ(QVDB_Open(path, password), 1);
  InstallFailureReporter(nullptr);

  EXPECT_TRUE(boxes->Shown().empty());
  ASSERT_EQ(recorder.said.size(), 2u);
  // These checks run after the failed open, so they also show that a failed connect leaves the
  // last error of the earlier read in place.
  EXPECT_EQ(recorder.said[0], StandardErrorText(std::stoi(GetLastErrNo())));
  EXPECT_EQ(recorder.said[0], GetLastErrText());
  EXPECT_EQ(recorder.said[1].rfind("ConnectDB : ", 0), 0u) << recorder.said[1];
}

TEST(DbSetup, TheSetUpToolCreatesTheDatabaseOnceInAnInstalledTree) {
  vt::test::TempTree tree;
  const std::string tool = (vt::test::StageDir() / "app" / "dbsetup").string();
  // The quotes keep a path with blanks in one piece for the shell. A result of 0 means that the
  // tool ran and reported success.
  ASSERT_EQ(std::system(("'" + tool + "'").c_str()), 0);
  ASSERT_TRUE(std::filesystem::exists(tree.Root() / "data" / "mdb" / "ZOLT.mdb"));
  EXPECT_EQ(std::system(("'" + tool + "'").c_str()), 0) << "an existing database is kept";
  platform::ScopedScriptedBoxes boxes;
  std::string path, password;
  // Opening with empty settings shows that the tool used the same path and password that the
  // program falls back on.
  ASSERT_EQ(QVDB_Open(path, password), 0);
  EXPECT_EQ(CheckUserTable(), kTrue);
  QVDB_Close();
}
