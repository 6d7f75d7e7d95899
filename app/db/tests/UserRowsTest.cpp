// User rows read, searched, written and deleted; groups; general data;
// display names.
#include <gtest/gtest.h>

#include "core/UtilCommon.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess_Users.h"
#include "testsupport/db/UserFixtures.h"
#include "seams/MessageBoxes.h"

using vt::test::AddUser;
using vt::test::InstalledDatabase;
using vt::test::ScopedLanguage;

// Compares the two levels of reading: QVDB_GetUserInfoFromUserId gives the fixed-width record with
// its padding, GetUserInfoFromUserId gives trimmed text and a numeric icon index.
TEST(UserRows, ReadByIdTrimsNothingAndReadsNullOptionalColumnsAsBlanks) {
  InstalledDatabase db;
  AddUser({.id = "U000000001", .first = "Ann", .last = "Lee", .nick = "annie"});
  db.Exec("UPDATE [USER] SET [PREF_ID] = NULL, [EXTRA3] = NULL WHERE [USER_ID] = 'U000000001'");
  platform::ScopedScriptedBoxes boxes;
  UserRecord r;
  ASSERT_EQ(QVDB_GetUserInfoFromUserId("U000000001", r), kTrue);
  // The first name column is 20 wide: 3 letters and 17 blanks.
  EXPECT_EQ(r.FIRST_NAME.Str(), "Ann" + std::string(17, ' '));
  EXPECT_EQ(r.PREF_ID.Str(), std::string(8, ' '));
  EXPECT_EQ(r.EXTRA3.Str(), " ");

  // Preset with a value to show that a search without a hit returns kFalse and leaves the caller's
  // record as it was.
  UserRecord untouched;
  untouched.FIRST_NAME = "keep";
  EXPECT_EQ(QVDB_GetUserInfoFromUserId("U000000404", untouched), kFalse);
  EXPECT_EQ(untouched.FIRST_NAME.Trimmed(), "keep");
  EXPECT_TRUE(boxes->Shown().empty()) << "finding nothing is no failure";

  UserInfo info;
  info.DISP_NAME = "shown";
  ASSERT_EQ(GetUserInfoFromUserId(info, "U000000001"), kTrue);
  EXPECT_EQ(info.FIRST_NAME, "Ann");
  EXPECT_EQ(info.ICONINDEX, 1);
  EXPECT_EQ(info.DISP_NAME, "shown") << "only the group list fills the display name";
}

// Unlike PREF_ID and EXTRA3 above, a NULL first name makes the whole read fail, and the user is
// told once.
TEST(UserRows, NullInARequiredColumnFailsWithOneBoxAndTrace) {
  InstalledDatabase db;
  AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
  db.Exec("UPDATE [USER] SET [FIRST_NAME] = NULL");
  platform::ScopedScriptedBoxes boxes;
  UserRecord r;
  EXPECT_EQ(QVDB_GetUserInfoFromUserId("U000000001", r), kFalse);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "Invalid use of Null");
  // The trace field holds the function name cut after 20 characters, hence "QVDB_GetUserInfoFrom"
  // directly followed by the next separator.
  EXPECT_NE(db.Tree().Read("log/trace.log").find("|QVDB_GetUserInfoFrom|Invalid use of Null"),
            std::string::npos);
}

TEST(UserRows, GroupListInIdOrderWithEmptyLastSlotAndDisplayNames) {
  InstalledDatabase db;
  ScopedLanguage lang("1");
  // Added in the order 3, 1, 2, so the sorted result below must come from the query and not from
  // insertion.
  AddUser({.id = "U000000003", .first = "Cy", .last = "Z"});
  AddUser({.id = "U000000001", .first = "Ann", .middle = "M", .last = "Lee"});
  AddUser({.id = "U000000002", .first = "Bo", .last = "K", .nick = "bobo"});
  std::vector<UserInfo> users;
  // The return value counts users, while the vector has one more, empty element at the end: 3 and
  // 4 here. Loops must go by the count or stop at the empty id.
  ASSERT_EQ(GetUserInfoFromGroupId("G000000001", users), 3);
  ASSERT_EQ(users.size(), 4u);
  EXPECT_EQ(users[0].USER_ID, "U000000001");
  EXPECT_EQ(users[0].DISP_NAME, "Ann M Lee");
  EXPECT_EQ(users[1].DISP_NAME, "bobo");
  EXPECT_EQ(users[2].USER_ID, "U000000003");
  EXPECT_EQ(users[3].USER_ID, "");

  // Just the filled elements change places; the empty one must remain last, so a plain reversal of
  // the whole vector would break this.
  ReverseUserInfo(users);
  EXPECT_EQ(users[0].USER_ID, "U000000003");
  EXPECT_EQ(users[2].USER_ID, "U000000001");
  EXPECT_EQ(users[3].USER_ID, "");

  // A group without users gives -1, not 0, and the caller's list keeps its old content.
  std::vector<UserInfo> kept(1);
  kept[0].USER_ID = "x";
  EXPECT_EQ(GetUserInfoFromGroupId("G000000007", kept), -1);
  EXPECT_EQ(kept[0].USER_ID, "x");
}

TEST(UserRows, ExistUserNeedsMoreThanTheInstructor) {
  InstalledDatabase db;
  EXPECT_EQ(ExistUser(), kFalse) << "the seeded instructor alone";
  AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
  EXPECT_EQ(ExistUser(), kTrue);
}

// The plain searches ignore case, the _JPN and _Japanese ones compare exactly. The last argument
// of the name searches names a group to leave out; empty leaves out none.
TEST(UserRows, SearchesCompareOrdinaryOrExactAsEachSays) {
  InstalledDatabase db;
  AddUser({.id = "U000000001", .first = "Ann", .last = "O'Neil", .nick = "Annie", .login = "0123456789"});
  AddUser({.id = "U000000002", .first = "Bo", .last = "K"});  // empty nickname
  AddUser({.id = "U000000003", .group = "G999999999", .first = "Cy", .last = "Z"});
  platform::ScopedScriptedBoxes boxes;

  EXPECT_EQ(QVDB_SearchUserIdFromNickName("ANNIE"), "U000000001");
  EXPECT_EQ(QVDB_isUsedNickName("annie"), kTrue);
  EXPECT_EQ(QVDB_SearchUserIdFromNickName_JPN("ANNIE"), "") << "exact: case counts";
  EXPECT_EQ(QVDB_SearchUserIdFromNickName_JPN("Annie"), "U000000001");
  // The empty search text is padded to the column's width. More than one user may have a blank
  // nickname, so the test asks just for some id.
  EXPECT_NE(QVDB_SearchUserIdFromNickName_JPN(""), "") << "20 blanks match an empty nickname";

  EXPECT_EQ(QVDB_SearchUserIdFromLoginID("0123456789XY"), "U000000001") << "first 10 characters";
  // Nine characters are padded to ten and so differ from "0123456789": the login is compared
  // whole, not as a prefix.
  EXPECT_EQ(QVDB_SearchUserIdFromLoginID("012345678"), "");
  EXPECT_EQ(QVDB_SearchUserIdFromLoginID("' OR '1'='1"), "") << "a value, never SQL";

  EXPECT_EQ(QVDB_isUsedName("ann", "", "o'neil", ""), kTrue) << "apostrophe compared as text";
  EXPECT_EQ(QVDB_SearchUserIdFromName("Cy", "", "Z", ""), "U000000003");
  // Cy belongs to G999999999, so leaving that group out hides the row found one line earlier.
  EXPECT_EQ(QVDB_SearchUserIdFromName("Cy", "", "Z", "G999999999"), "") << "group left out";
  EXPECT_EQ(QVDB_isUsedName_Japanese("Bo", "", "G999999999"), kTrue);
  EXPECT_EQ(QVDB_SearchUserIdFromName_Japanese("Ann", "Annie", ""), "U000000001");
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST(UserRows, NamesLongerThanTheirColumnAreComparedAsStored) {
  InstalledDatabase db;
  // Stored as "Maximiliane-Charlott". The search text must be cut the same way, or a user would
  // not match his own stored name; the 19 characters of "Maximiliane-Charlot" still differ.
  const std::string longFirst = "Maximiliane-Charlotte";  // 21 characters: stored cut after 20
  AddUser({.id = "U000000001", .first = longFirst, .last = "Vandenberghe", .nick = "Wonderful-Nickname-X1"});
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(QVDB_isUsedName(longFirst + "s", "", "Vandenberghe", ""), kTrue);
  EXPECT_EQ(QVDB_isUsedName(longFirst, "", "Vandenberghe", ""), kTrue);
  // The nicknames ending in "X1" and "X2" differ at character 21 alone, so both are cut to
  // "Wonderful-Nickname-X" and count as equal.
  EXPECT_EQ(QVDB_isUsedName_Japanese(longFirst + "xyz", "Wonderful-Nickname-X2", ""), kTrue);
  EXPECT_EQ(QVDB_isUsedNickName("wonderful-nickname-x9"), kTrue);
  EXPECT_EQ(QVDB_SearchUserIdFromName("Maximiliane-Charlot", "", "Vandenberghe", ""), "") << "shorter is another name";
  EXPECT_TRUE(boxes->Shown().empty());
}

// Without the table, the "is it used" tests answer kTrue so that an unchecked name is refused. The
// plain search returns the same "" as for no hit; TrySearchUserIdFromLoginID tells the two apart
// by an empty optional.
TEST(UserRows, FailedTestIsTakenAndFailedSearchIsTold) {
  InstalledDatabase db;
  db.Exec("ALTER TABLE [USER] RENAME TO [USER_GONE]");
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(QVDB_isUsedName("a", "b", "c", ""), kTrue);
  EXPECT_EQ(QVDB_isUsedNickName("n"), kTrue);
  EXPECT_EQ(QVDB_SearchUserIdFromLoginID("1"), "");
  EXPECT_FALSE(TrySearchUserIdFromLoginID("1").has_value());
  EXPECT_EQ(QVDB_ExistUser(), kFalse);
  EXPECT_EQ(boxes->Shown().size(), 5u) << "one box per failed operation";
}

TEST(UserRows, WritersStoreFullWidthBlankBreaksAndKeepOptionalTargets) {
  InstalledDatabase db;
  UserRecord r;
  r.USER_ID = "U000000001";
  r.GROUP_ID = "G000000001";
  r.FIRST_NAME = "Ann";
  r.NICK_NAME = "a\nb";
  // Each break character becomes its own blank, so "\r\n" leaves two: 3 + 2 + 3 is 8 characters,
  // and 42 blanks fill the column to 50.
  r.COMMENT = "one\r\ntwo";
  r.TARGET_ACTMIN = "45";
  ASSERT_EQ(QVDB_SetUserInfo(r), kTrue);
  EXPECT_EQ(r.COMMENT.Trimmed(), "one  two") << "the caller's record is blanked too";
  EXPECT_EQ(db.Scalar("SELECT [COMMENT] FROM [USER] WHERE [USER_ID] = 'U000000001'"),
            "one  two" + std::string(42, ' '));
  EXPECT_EQ(db.Scalar("SELECT [NICK_NAME] FROM [USER] WHERE [USER_ID] = 'U000000001'"), "a b" + std::string(17, ' '));
  // PREF_ID was never set on the record, and is stored as blanks of full width rather than NULL.
  EXPECT_EQ(db.Scalar("SELECT [PREF_ID] FROM [USER] WHERE [USER_ID] = 'U000000001'"), std::string(8, ' '));

  // An empty target keeps the stored one on a change: "45" survives, and TARGET_STEP stays the
  // blanks written at registration.
  r.TARGET_ACTMIN = "";
  r.TARGET_STEP = "";
  r.FIRST_NAME = "Anna";
  ASSERT_EQ(QVDB_ChangeUserInfo(r), kTrue);
  EXPECT_EQ(db.Scalar("SELECT [TARGET_ACTMIN] FROM [USER] WHERE [USER_ID] = 'U000000001'"), "45  ");
  EXPECT_EQ(db.Scalar("SELECT [TARGET_STEP] FROM [USER] WHERE [USER_ID] = 'U000000001'"), "     ");
  EXPECT_EQ(db.Scalar("SELECT trim([FIRST_NAME]) FROM [USER] WHERE [USER_ID] = 'U000000001'"), "Anna");

  platform::ScopedScriptedBoxes boxes;
  UserRecord ghost;
  // The apostrophe checks that the id is passed as a value: pasted into SQL text it would end the
  // literal, fail and show a box.
  ghost.USER_ID = "U0000'0404";
  ghost.COMMENT = "x\ry";
  EXPECT_EQ(QVDB_ChangeUserInfo(ghost), kFalse);
  // The breaks in the caller's record are blanked even though no row was found to change.
  EXPECT_EQ(ghost.COMMENT.Trimmed(), "x y");
  // Deleting a user that does not exist counts as success, whereas changing one gives kFalse.
  EXPECT_EQ(QVDB_DeleteUserInfo("U0000'0404"), kTrue);
  EXPECT_EQ(QVDB_DeleteUserInfo("U000000001"), kTrue);
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [USER] WHERE [USER_ID] = 'U000000001'"), "0");
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST(Groups, ListLookupNameAndDelete) {
  InstalledDatabase db;
  // The name gets trailing blanks and the icon is stored as text, to show that reading trims the
  // one and converts the other to the number 3.
  db.Exec("UPDATE [GROUP] SET [GROUP_NAME] = 'Default   ', [ICONINDEX] = '3' WHERE [GROUP_ID] = 'G000000001'");
  platform::ScopedScriptedBoxes boxes;
  std::vector<GroupInfo> groups;
  // The installed database holds two groups; as with users, the list has one empty element beyond
  // the count.
  ASSERT_EQ(GetGroupInfo(groups), 2);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[2].GROUP_ID, "");
  EXPECT_EQ(groups[2].ICONINDEX, 0);

  GroupInfo g;
  ASSERT_EQ(GetGroupInfoFromId(g, "G000000001"), kTrue);
  EXPECT_EQ(g.GROUP_NAME, "Default");
  EXPECT_EQ(g.ICONINDEX, 3);
  EXPECT_EQ(SearchGroupName("G000000001"), "Default");
  EXPECT_EQ(SearchGroupName("G0000'0001"), "");
  EXPECT_EQ(GetGroupInfoFromId(g, "G000000404"), kFalse);

  // An unknown group is deleted "successfully" without effect, so the count falls from 2 to 1
  // through the second call alone.
  EXPECT_EQ(QVDB_DeleteGroupInfo("G000000404"), kTrue);
  EXPECT_EQ(QVDB_DeleteGroupInfo("G999999999"), kTrue);
  EXPECT_EQ(GetGroupInfo(groups), 1);
  EXPECT_TRUE(boxes->Shown().empty());

  // With no rows left the result is -1 and the list passed in is not cleared.
  db.Exec("DELETE FROM [GROUP]");
  groups.assign(1, GroupInfo{"keep", "", "", 0});
  EXPECT_EQ(GetGroupInfo(groups), -1);
  EXPECT_EQ(groups[0].GROUP_ID, "keep");
  EXPECT_TRUE(boxes->Shown().empty()) << "an empty table is no failure";
}

TEST(Groups, SearchNameFailureIsOneNulCharacter) {
  InstalledDatabase db;
  db.Exec("DROP TABLE [GROUP]");
  platform::ScopedScriptedBoxes boxes;
  // A failure differs from an unknown group, which gives "". The string is built with a count
  // because a literal "\0" would convert to an empty string.
  EXPECT_EQ(SearchGroupName("G000000001"), std::string(1, '\0'));
  EXPECT_EQ(boxes->Shown().size(), 1u);
}

TEST(GeneralData, PlanRowsStoredReadFilteredAndDeleted) {
  InstalledDatabase db;
  // Written from the 3rd down to the 1st, so the ascending order checked below must come from the
  // read.
  for (int i = 3; i >= 1; --i) {
    GeneralDataInfo row{"U000000001", "2024", "05", "0" + std::to_string(i), "IT007", "IT00700" + std::to_string(i),
                        "v" + std::to_string(i)};
    ASSERT_EQ(SetGeneralData(row), 0);
  }
  // 60 characters go in and the first 50 are kept; no error is reported for the rest.
  ASSERT_EQ(SetGeneralData({"U000000001", "2024", "05", "01", "IT008", "IT008001", std::string(60, 'x')}), 0);
  ASSERT_EQ(SetGeneralData({"U000000002", "2024", "05", "01", "IT007", "IT007001", "line\r\nbreak"}), 0);

  std::vector<GeneralDataInfo> rows;
  ASSERT_EQ(GetGeneralDataInfo(rows, "IT007", "U000000001", "", "", "", ""), 3);
  EXPECT_EQ(rows[0].SUB_ITEM, "IT007001") << "ordered by date and sub-item";
  EXPECT_EQ(rows[2].VALUE, "v3");
  EXPECT_EQ(rows[3].VALUE, "");
  // No row lies in month "06", so getting all 3 shows that the month was not applied without a
  // year.
  EXPECT_EQ(GetGeneralDataInfo(rows, "IT007", "U000000001", "", "06", "", ""), 3) << "a month without year is ignored";
  EXPECT_EQ(GetGeneralDataInfo(rows, "IT007", "U000000001", "2024", "05", "02", ""), 1);
  ASSERT_EQ(GetGeneralDataInfo(rows, "IT008", "U000000001", "", "", "", ""), 1);
  EXPECT_EQ(rows[0].VALUE, std::string(50, 'x'));
  ASSERT_EQ(GetGeneralDataInfo(rows, "IT007", "U000000002", "", "", "", ""), 1);
  EXPECT_EQ(rows[0].VALUE, "line  break");

  // Empty date and sub-item arguments do not narrow the delete: all three IT007 rows of this user
  // go, the IT008 row remains.
  EXPECT_EQ(QVDB_DeleteGeneralData("U000000001", "IT007", "", "", "", ""), kTrue);
  EXPECT_EQ(GetGeneralDataInfo(rows, "IT007", "U000000001", "", "", "", ""), -1);
  EXPECT_EQ(GetGeneralDataInfo(rows, "IT008", "U000000001", "", "", "", ""), 1) << "other items stay";
  EXPECT_EQ(QVDB_DeleteGeneralData("U000000009", "IT007", "", "", "", ""), kTrue);
}

// The missing table makes the insert fail: the caller gets 24, the user one box, and the trace
// both the error text and the function name as a field.
TEST(GeneralData, FailedWriteGives24AndTracesBothNames) {
  InstalledDatabase db;
  db.Exec("DROP TABLE [GENERAL_DATA]");
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(SetGeneralData({"U000000001", "2024", "05", "01", "IT007", "IT007001", "v"}), 24);
  EXPECT_EQ(boxes->Shown().size(), 1u);
  const std::string log = db.Tree().Read("log/trace.log");
  EXPECT_NE(log.find("QVDB_SetGeneralData Error"), std::string::npos);
  EXPECT_NE(log.find("|QVDB_SetGeneralData"), std::string::npos);
}

TEST(DisplayNames, ListAndFileNamesByLanguage) {
  struct Case {
    std::string lang, first, middle, last, nick;
    Flag login;
    std::string list, file;
  };
  // With language "1" and no nickname, an empty middle name drops its blank but an empty last name
  // does not, hence "A ". Language "2" lists like "1" by nickname, yet names the file like "0" by
  // first name.
  const Case cases[] = {
      {"0", "A", "", "L", "N", kFalse, "A N", "A"},
      {"1", "A", "M", "L", "", kFalse, "A M L", "A M L"},
      {"1", "A", "M", "L", "N", kFalse, "N", "N"},
      {"1", "A", "", "", "", kFalse, "A ", "A "},
      {"0", "A", "", "L", "", kTrue, "A L", "K_A"},
      {"1", "A", "", "L", "", kTrue, "A L", "K_A L"},
      {"2", "A", "", "L", "N", kFalse, "N", "A"},
  };
  for (const auto& c : cases) {
    ScopedLanguage lang(c.lang);
    UserInfo u;
    // Set for all rows, so the "K_" in front of the file name depends on the login flag alone.
    u.LOGIN_ID = "K";
    u.FIRST_NAME = c.first;
    u.MIDDLE_NAME = c.middle;
    u.LAST_NAME = c.last;
    u.NICK_NAME = c.nick;
    EXPECT_EQ(GetUserDisplayName(u), c.list) << c.lang << " " << c.nick;
    EXPECT_EQ(GetCSVUserName(u, c.login), c.file) << c.lang << " " << c.nick;
  }
}
