// Registration and editing of users: every result code, and what the writes
// keep and change.
#include <gtest/gtest.h>

#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"
#include "testsupport/db/UserFixtures.h"
#include "seams/MessageBoxes.h"

using vt::test::AddUser;
using vt::test::InstalledDatabase;
using vt::test::ScopedLanguage;

namespace {

// The users every case starts from, besides the seeded instructor
// "Instructor Coach" (U999999999, group G999999999).
void AddStartingUsers(InstalledDatabase& db) {
  // Under language "1" the instructor is recognised by first and last name together, so the row
  // needs a known last name: "instructor" plus "coach" must give 10. Under "0" the first name
  // alone is enough.
  db.Exec("UPDATE [USER] SET [LAST_NAME] = 'Coach' WHERE [USER_ID] = 'U999999999'");
  // Target of most edit cases and owner of "taro1": registering "TARO1" gives 0 under language
  // "0", where case counts, but 7 under "1".
  AddUser({.id = "U000000001", .first = "Taro", .last = "Tanaka", .nick = "taro1"});
  // Belongs to the instructor group so that registering a second Ken Mori in G000000001 can give
  // 0.
  AddUser({.id = "U000000002", .group = "G999999999", .first = "Ken", .last = "Mori"});
  AddUser({.id = "U000000003", .first = "Hana"});
  AddUser({.id = "U000000004", .first = "Yuki", .nick = "yuki"});
  AddUser({.id = "U000000005", .first = "Ann", .last = "Lee"});
}

enum class Op { Set, Edit };

// Rows fill these fields by position, so inserting or reordering a field shifts the values of the
// rows below.
struct Case {
  const char* what;
  Op op;
  const char* lang;
  const char* id;  // the edited user
  const char* group;
  const char* first;
  const char* middle;
  const char* last;
  const char* nick;
  // 0 is success. 13 is a missing required name, 8 a blank or prohibited nickname, 7 a taken
  // nickname, 18 a prohibited name, 10 the instructor's name, 9 a duplicate name, 6 a failed
  // registration and 12 a failed rewrite.
  std::int16_t expected;
  // Damage done to the database before the call, to provoke a failure. The test looks at its first
  // word: "ALTER" means the [USER] table is gone afterwards.
  const char* setupSql = "";
};

// Some rows fix the order of the checks: the first one has both an empty first name and the taken
// nickname "taro1", and 13 must win over 7. Others differ in one value: "Hana" gives 9 in
// G000000001 but 0 in G999999999.
const Case kCases[] = {
    // registration, Japanese rules
    {"first name missing decides first", Op::Set, "0", "", "G000000001", "", "", "", "taro1", 13},
    {"nickname of blanks", Op::Set, "0", "", "G000000001", "Jiro", "", "", "   ", 8},
    {"nickname with a prohibited character", Op::Set, "0", "", "G000000001", "Jiro", "", "", "a*b", 8},
    {"nickname taken, exact", Op::Set, "0", "", "G000000001", "Jiro", "", "", "taro1", 7},
    {"nickname differing in case is free", Op::Set, "0", "", "G000000001", "Jiro", "", "", "TARO1", 0},
    {"prohibited first name", Op::Set, "0", "", "G000000001", "Ji*ro", "", "", "", 18},
    {"instructor's name", Op::Set, "0", "", "G000000001", "Instructor", "", "", "", 10},
    {"same first name, no nickname", Op::Set, "0", "", "G000000001", "Hana", "", "", "", 9},
    {"instructor group skips the duplicate test", Op::Set, "0", "", "G999999999", "Hana", "", "", "", 0},
    {"new name", Op::Set, "0", "", "G000000001", "Jiro", "", "", "jiro", 0},
    // registration, other rules
    {"last name missing", Op::Set, "1", "", "G000000001", "Ann", "", "", "", 13},
    {"instructor's full name", Op::Set, "1", "", "G000000001", "instructor", "", "coach", "", 10},
    {"prohibited middle name", Op::Set, "1", "", "G000000001", "Ann", "M?", "Lee", "", 18},
    {"blank nickname", Op::Set, "1", "", "G000000001", "Ann", "", "Lee", " ", 8},
    {"nickname taken, any case", Op::Set, "1", "", "G000000001", "Bea", "", "Lee", "TARO1", 7},
    {"full name taken", Op::Set, "1", "", "G000000001", "Taro", "", "Tanaka", "", 9},
    {"a nickname tells a namesake apart", Op::Set, "1", "", "G000000001", "Taro", "", "Tanaka", "tt", 0},
    {"instructor group skips nickname and name", Op::Set, "1", "", "G999999999", "Taro", "", "Tanaka", "taro1", 0},
    {"the instructor group's users are no duplicates", Op::Set, "1", "", "G000000001", "Ken", "", "Mori", "", 0},
    {"row not written", Op::Set, "1", "", "G000000001", "New", "", "Name", "", 6,
     "CREATE TRIGGER [no_add] BEFORE INSERT ON [USER] BEGIN SELECT RAISE(ABORT, 'refused'); END"},
    {"no identifier left to draw", Op::Set, "1", "", "G000000001", "New", "", "Name", "", 6,
     "INSERT INTO [ID_TABLE] ([KEY], [CRNTNO]) VALUES ('02', '999999999')"},
    // editing U000000001 (Taro Tanaka, taro1)
    {"unchanged names collide with nobody", Op::Edit, "0", "U000000001", "G000000001", "Taro", "", "Tanaka", "taro1",
     0},
    {"another user's nickname", Op::Edit, "0", "U000000001", "G000000001", "Taro", "", "", "yuki", 7},
    {"another user's first name without nickname", Op::Edit, "0", "U000000001", "G000000001", "Hana", "", "", "", 9},
    {"instructor's name", Op::Edit, "0", "U000000001", "G000000001", "Instructor", "", "", "", 10},
    {"the instructor edited", Op::Edit, "0", "U999999999", "G999999999", "Instructor", "", "Coach", "", 10},
    {"prohibited first name", Op::Edit, "0", "U000000001", "G000000001", "Ta|ro", "", "", "taro1", 18},
    {"first name missing", Op::Edit, "0", "U000000001", "G000000001", " ", "", "", "", 13},
    {"nickname of blanks", Op::Edit, "0", "U000000001", "G000000001", "Taro", "", "", "  ", 8},
    {"unchanged, other rules", Op::Edit, "1", "U000000001", "G000000001", "Taro", "", "Tanaka", "taro1", 0},
    {"another user's nickname, any case", Op::Edit, "1", "U000000001", "G000000001", "Taro", "", "Tanaka", "YUKI", 7},
    {"another user's full name", Op::Edit, "1", "U000000001", "G000000001", "Ann", "", "Lee", "", 9},
    {"instructor's full name", Op::Edit, "1", "U000000001", "G000000001", "Instructor", "", "Coach", "", 10},
    {"prohibited last name", Op::Edit, "1", "U000000001", "G000000001", "Taro", "", "Tan<aka", "", 18},
    {"no stored row to rewrite", Op::Edit, "1", "U000000404", "G000000001", "Nobody", "", "Here", "", 12},
    {"row not rewritten", Op::Edit, "1", "U000000001", "G000000001", "Taro", "", "Tanaka", "taro1", 12,
     "CREATE TRIGGER [no_change] BEFORE UPDATE ON [USER] BEGIN SELECT RAISE(ABORT, 'refused'); END"},
    // a lookup that fails never lets a name pass
    {"failed nickname search", Op::Set, "0", "", "G000000001", "Jiro", "", "", "jiro", 7,
     "ALTER TABLE [USER] RENAME TO [USER_AWAY]"},
    {"failed instructor search", Op::Set, "1", "", "G000000001", "Bea", "", "Lee", "", 10,
     "ALTER TABLE [USER] RENAME TO [USER_AWAY]"},
    {"failed search while editing", Op::Edit, "0", "U000000001", "G000000001", "Taro", "", "", "taro1", 7,
     "ALTER TABLE [USER] RENAME TO [USER_AWAY]"},
};

}  // namespace

TEST(UserOperations, EveryResultCodeOfRegistrationAndEditing) {
  for (const Case& c : kCases) {
    // All rows share the same expectations below, so this text is what tells which row failed.
    SCOPED_TRACE(c.what);
    // Built inside the loop so that a trigger, a renamed table or a user added by one row cannot
    // reach the next.
    InstalledDatabase db;
    AddStartingUsers(db);
    // Taken before setupSql runs, because an ALTER row renames the table this query reads. The
    // text joins id, first name and nickname; other columns are not compared.
    const std::string before = db.Scalar("SELECT group_concat([USER_ID] || [FIRST_NAME] || [NICK_NAME]) FROM [USER]");
    if (*c.setupSql) db.Exec(c.setupSql);
    ScopedLanguage lang(c.lang);
    // Failed database operations show a message box; the scripted boxes receive it here. This test
    // does not count them.
    platform::ScopedScriptedBoxes boxes;

    UserInfo u;
    u.USER_ID = c.id;
    u.GROUP_ID = c.group;
    u.FIRST_NAME = c.first;
    u.MIDDLE_NAME = c.middle;
    u.LAST_NAME = c.last;
    u.NICK_NAME = c.nick;
    const std::int16_t result = c.op == Op::Set ? SetUser(u) : EditUser(u);
    EXPECT_EQ(result, c.expected);
    // Successful rows are left out because their writes may change the text, and ALTER rows
    // because [USER] can no longer be queried under that name.
    if (result != 0 && !std::string(c.setupSql).starts_with("ALTER")) {
      EXPECT_EQ(db.Scalar("SELECT group_concat([USER_ID] || [FIRST_NAME] || [NICK_NAME]) FROM [USER]"), before)
          << "a refused operation writes nothing";
    }
  }
}

// No user is added first, so the number drawn is predictable: U000000001.
TEST(UserOperations, RegistrationDrawsAnIdentifierAndLeavesTheDownloadColumnsEmpty) {
  InstalledDatabase db;
  ScopedLanguage lang("1");
  UserInfo u;
  // Group and first name carry blanks at both ends, yet must read back as "G000000001" and "Ann".
  u.GROUP_ID = " G000000001 ";
  u.FIRST_NAME = " Ann ";
  u.LAST_NAME = "Lee";
  u.ICONINDEX = 4;
  u.TARGET_ACTMIN = "30";
  u.WEIGHT_KG = "60.5";
  ASSERT_EQ(SetUser(u), 0);
  // SetUser hands the drawn identifier back through the caller's own record, whose USER_ID was
  // left empty.
  EXPECT_EQ(u.USER_ID, "U000000001");
  UserInfo read;
  ASSERT_EQ(GetUserInfoFromUserId(read, "U000000001"), kTrue);
  EXPECT_EQ(read.FIRST_NAME, "Ann");
  EXPECT_EQ(read.GROUP_ID, "G000000001");
  EXPECT_EQ(read.ICONINDEX, 4);
  EXPECT_EQ(read.TARGET_ACTMIN, "30");
  EXPECT_EQ(read.WEIGHT_KG, "60.5");
  // The columns are read untrimmed: 1 + 3 + 10 + 3 gives 17 blanks. Since || with a NULL yields
  // NULL in SQL, the match also shows that none of the four was stored as NULL.
  EXPECT_EQ(db.Scalar("SELECT [HEIGHT_FEET] || [WEIGHT_PAUND] || [LAST_RECEIVE_ID] || [LAST_PAGE] FROM [USER] "
                      "WHERE [USER_ID] = 'U000000001'"),
            std::string(1 + 3 + 10 + 3, ' '));
}

TEST(UserOperations, EditKeepsDownloadColumnsAndUngivenOptionalFields) {
  InstalledDatabase db;
  ScopedLanguage lang("1");
  AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
  db.Exec("UPDATE [USER] SET [COMMENT] = 'old', [AGE] = '40 ' WHERE [USER_ID] = 'U000000001'");
  UserInfo u;
  // The edit starts from the stored row, so fields not touched below go back with the values they
  // had.
  ASSERT_EQ(GetUserInfoFromUserId(u, "U000000001"), kTrue);
  // Three fields are emptied with two outcomes: TARGET_ACTMIN and AGE keep what is stored (60 and
  // 40), while COMMENT really becomes empty.
  u.TARGET_ACTMIN = "";
  u.AGE = "";
  u.COMMENT = "";
  // A real change, so that the kept values below cannot be explained by an edit that wrote
  // nothing.
  u.LAST_NAME = "Leigh";
  ASSERT_EQ(EditUser(u), 0);
  UserInfo read;
  ASSERT_EQ(GetUserInfoFromUserId(read, "U000000001"), kTrue);
  EXPECT_EQ(read.LAST_NAME, "Leigh");
  EXPECT_EQ(read.COMMENT, "") << "an empty comment empties the column";
  EXPECT_EQ(read.TARGET_ACTMIN, "60") << "an empty optional field keeps the stored value";
  EXPECT_EQ(read.AGE, "40");
  // These four values come from the AddUser fixture, and the edit must leave them alone. Each is
  // trimmed because the columns are padded with blanks.
  EXPECT_EQ(db.Scalar("SELECT trim([HEIGHT_FEET]) || '/' || trim([WEIGHT_PAUND]) || '/' || trim([LAST_RECEIVE_ID]) "
                      "|| '/' || trim([LAST_PAGE]) FROM [USER] WHERE [USER_ID] = 'U000000001'"),
            "5/150/R000000001/12");
}
