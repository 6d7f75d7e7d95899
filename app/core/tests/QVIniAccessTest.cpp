/*
 * Checks the readers and setters of the settings file against a real conf/config.cnf in a
 * temporary tree. The fixture clears the shared state and sets the config path, a test changes the
 * file through Put, a setter or a whole new text, and then the readers are asked again. They must
 * show each change without a reload, so the tests also hold that no old value is kept. Rows and
 * steps within a test share one file, so the order of changes counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"

namespace {

// The tree is a member, so its files exist before SetUp looks for the config path and outlive
// TearDown.
class QVIniAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedStateForTests();
    // A fatal failure here keeps the test body from running, so no test reads or writes settings
    // without a config path.
    ASSERT_EQ(Ini_InitConfigPath(), kTrue);
  }
  void TearDown() override { ResetSharedStateForTests(); }
  // Puts a key in place ("" value), or removes it (nullptr).
  void Put(const char* section, const char* key, const char* value) {
    if (value) {
      WriteIniString(GetConfigPath(), section, key, value);
    } else {
      // Removal works on the raw text: each line that starts with the key and "=" is dropped, and
      // the rest is written back. The section is not looked at, so a key of the same name
      // elsewhere in the file would go too.
      const std::string all = tree.Read("conf/config.cnf");
      std::string out, line;
      std::istringstream in(all);
      while (std::getline(in, line)) {
        // The "=" is part of the prefix, so removing LANG would leave a line such as LANGUAGE=1 in
        // place.
        if (line.rfind(std::string(key) + "=", 0) != 0) out += line + "\n";
      }
      tree.Write("conf/config.cnf", out);
    }
  }
  vt::test::TempTree tree;
};

struct FlagCase {
  const char* section;
  const char* key;
  const char* value;  // nullptr: key missing
  Flag expected;
};

}  // namespace

TEST_F(QVIniAccessTest, FlagRules) {
  // A row picks its reader by position here. Places 4 and 5 are the start and end flags, which
  // come from one call and so need a wrapper each.
  const std::function<Flag()> readers[] = {
      Ini_IsCompactDB, Ini_IsSaveRawData, Ini_IsLocaleCheck, Ini_GetDownloadDataRange,
      [] {
        Flag s, e;
        std::string low;
        Ini_GetEdfaSetting(s, e, low);
        return s;
      },
      [] {
        Flag s, e;
        std::string low;
        Ini_GetEdfaSetting(s, e, low);
        return e;
      },
  };
  // The readers differ in how they take odd text. COMPACT_DB needs exactly "1", so "01" is false,
  // while LOCALE_CHECK takes the leading number, so "1abc" is true. DOWNLOAD_DATA_RANGE is true
  // for "0" and false when missing. The two EDFA days are true when missing, empty or not a
  // number, and false for "0".
  struct Row {
    int reader;
    FlagCase c;
  } rows[] = {
      {0, {"SYSTEM", "COMPACT_DB", "1", kTrue}},      {0, {"SYSTEM", "COMPACT_DB", "\" 1\"", kFalse}},
      {0, {"SYSTEM", "COMPACT_DB", "yes", kFalse}},   {0, {"SYSTEM", "COMPACT_DB", "01", kFalse}},
      {0, {"SYSTEM", "COMPACT_DB", "-1", kFalse}},    {0, {"SYSTEM", "COMPACT_DB", nullptr, kFalse}},
      {1, {"SYSTEM", "SAVE_RAW_DATA", "1", kTrue}},   {1, {"SYSTEM", "SAVE_RAW_DATA", "2", kFalse}},
      {2, {"SYSTEM", "LOCALE_CHECK", "1", kTrue}},    {2, {"SYSTEM", "LOCALE_CHECK", "1abc", kTrue}},
      {2, {"SYSTEM", "LOCALE_CHECK", "0", kFalse}},   {2, {"SYSTEM", "LOCALE_CHECK", nullptr, kFalse}},
      {3, {"DOWNLOAD", "DOWNLOAD_DATA_RANGE", "0", kTrue}},
      {3, {"DOWNLOAD", "DOWNLOAD_DATA_RANGE", "1", kFalse}},
      {3, {"DOWNLOAD", "DOWNLOAD_DATA_RANGE", nullptr, kFalse}},
      {4, {"REPORT", "EDFA_STARTING_DAY", nullptr, kTrue}}, {4, {"REPORT", "EDFA_STARTING_DAY", "0", kFalse}},
      {4, {"REPORT", "EDFA_STARTING_DAY", "x", kTrue}},     {5, {"REPORT", "EDFA_ENDING_DAY", "0", kFalse}},
      {5, {"REPORT", "EDFA_ENDING_DAY", "", kTrue}},
  };
  for (const auto& r : rows) {
    Put(r.c.section, r.c.key, r.c.value);
    EXPECT_EQ(readers[r.reader](), r.c.expected) << r.c.key << "=" << (r.c.value ? r.c.value : "(missing)");
  }
}

TEST_F(QVIniAccessTest, TextDefaults) {
  Put("SYSTEM", "LANG", nullptr);
  EXPECT_EQ(Ini_GetLang(), "0");
  Put("SYSTEM", "LANG", "1");
  EXPECT_EQ(Ini_GetLang(), "1");
  Put("SYSTEM", "LANG", " 1 ");
  EXPECT_EQ(Ini_GetLang(), "1");
  // Any other number is Japanese, for every reader of the language alike.
  Put("SYSTEM", "LANG", "2");
  EXPECT_EQ(Ini_GetLang(), "0");

  Flag s, e;
  std::string low;
  Put("REPORT", "EDFA_LOW_STEP_COUNT", nullptr);
  Ini_GetEdfaSetting(s, e, low);
  EXPECT_EQ(low, "50");
  Put("REPORT", "EDFA_LOW_STEP_COUNT", "0");
  Ini_GetEdfaSetting(s, e, low);
  // A zero is a real setting here; "50" stands in for a missing key only.
  EXPECT_EQ(low, "0");

  Put("SYSTEM", "POLLING_INTERVAL", nullptr);
  EXPECT_EQ(Ini_GetPollingInterval(), "");

  std::string a, b, c, d, f;
  Ini_GetReportMaxDefault(a, b, c, d, f);
  EXPECT_EQ(a + "," + b + "," + c + "," + d + "," + f, "15000,500,100,2000,10000");
  // One key feeds both the fourth and the fifth value, though their defaults differ (2000 and
  // 10000).
  Put("REPORT", "MAX_AVE_ACT_MIN", "77");
  Ini_GetReportMax(a, b, c, d, f);
  EXPECT_EQ(d, "77");
  EXPECT_EQ(f, "77");
}

TEST_F(QVIniAccessTest, LastUserCountsOnlyWhenSaved) {
  // The ID stays in the file for the whole test; only SAVE_LAST_USER changes, so an empty answer
  // comes from that flag.
  Put("OTHER", "LAST_USER_ID", "U000000005");
  for (const char* save : {"0", "", "yes"}) {
    Put("OTHER", "SAVE_LAST_USER", save);
    EXPECT_EQ(Ini_GetLastUserID(), "") << save;
  }
  Put("OTHER", "SAVE_LAST_USER", nullptr);
  EXPECT_EQ(Ini_GetLastUserID(), "");
  Put("OTHER", "SAVE_LAST_USER", "1");
  EXPECT_EQ(Ini_GetLastUserID(), "U000000005");
}

TEST_F(QVIniAccessTest, WritesGoToTheFileAtOnce) {
  Ini_SetSortOrder(3);
  EXPECT_EQ(Ini_GetSortOrder(), "3");
  EXPECT_NE(tree.Read("conf/config.cnf").find("SORT_ORDER=3"), std::string::npos);

  // Without this flag the reader would give "" even after a good save.
  Put("OTHER", "SAVE_LAST_USER", "1");
  SetCurrentUser("U000000009", "Aki");
  SetCurrentGroup("G000000001", "Default");
  SaveLastSelection();
  EXPECT_EQ(Ini_GetLastUserID(), "U000000009");
  EXPECT_EQ(Ini_GetLastGroupID(), "G000000001");

  SetCurrentUser("", "");
  SaveLastSelection();
  EXPECT_EQ(Ini_GetLastUserID(), "");
  // The reader gives "" for a missing key as well, so the file text is checked: the key must still
  // be there with its old ID overwritten.
  EXPECT_NE(tree.Read("conf/config.cnf").find("LAST_USER_ID=\n"), std::string::npos);
}

TEST_F(QVIniAccessTest, SetterResultsShowFailedWrites) {
  EXPECT_NE(Ini_SetLastUserID("U000000001"), 0);
  // The folder does not exist, so the write cannot succeed and the setters must return 0. TearDown
  // clears this path again.
  SetConfigPath("..\\missing\\config.cnf");
  EXPECT_EQ(Ini_SetLastUserID("U000000001"), 0);
  EXPECT_EQ(Ini_SetLastGroupID("G000000001"), 0);
}

TEST_F(QVIniAccessTest, ProhibitedListStopsAtFirstGap) {
  // kTrue means the name may be used. Entries are read from STRING_1 upward until a number is
  // missing, so with STRING_2 absent the "*" of STRING_3 is not reached.
  tree.Write("conf/config.cnf", "[PROHIBIT_FILENAME]\nSTRING_1=/\nSTRING_3=*\n");
  EXPECT_EQ(Ini_CheckProhibitChar("a/b"), kFalse);
  EXPECT_EQ(Ini_CheckProhibitChar("a*b"), kTrue);
  EXPECT_EQ(Ini_CheckProhibitChar(""), kTrue);

  tree.Write("conf/config.cnf", "[PROHIBIT_FILENAME]\nSTRING_2=/\n");
  EXPECT_EQ(Ini_CheckProhibitChar("a/b"), kTrue);

  // An entry of two characters never matches; a wide character can.
  tree.Write("conf/config.cnf", "[PROHIBIT_FILENAME]\nSTRING_1=ab\nSTRING_2=\xE3\x81\x82\n");
  EXPECT_EQ(Ini_CheckProhibitChar("xaby"), kTrue);
  EXPECT_EQ(Ini_CheckProhibitChar("x\xE3\x81\x82y"), kFalse);
}

TEST_F(QVIniAccessTest, ReplaceGivesFullWidthForms) {
  tree.Write("conf/config.cnf",
             "[PROHIBIT_FILENAME]\nSTRING_1=\\\nSTRING_2=/\nSTRING_3=\"\"\"\nSTRING_4='\nSTRING_5=:\nSTRING_6=~\n");
  // The literals are split because b and c are hex digits and would otherwise be read as part of
  // the \x escape before them.
  EXPECT_EQ(Ini_ReplaceProhibitChar("a\\b/c"), "a\xEF\xBF\xA5" "b\xEF\xBC\x8F" "c");
  EXPECT_EQ(Ini_ReplaceProhibitChar("\"'"), "\xE2\x80\x9D\xE2\x80\x99");
  EXPECT_EQ(Ini_ReplaceProhibitChar(":~"), "\xEF\xBC\x9A\xEF\xBD\x9E");
  EXPECT_EQ(Ini_ReplaceProhibitChar("\xE5\xB1\xB1\xE7\x94\xB0*"), "\xE5\xB1\xB1\xE7\x94\xB0*");  // unlisted stay
}
