/*
 * Checks how config.cnf is located and how single INI values are read and written, using real
 * files in a temporary tree. Ini_InitConfigPath looks in the conf folder first and then in the
 * current one, stores the path it found, and then requires the resource and chart files named
 * there to exist. Reads and writes take a file path of their own, so many tests work on small INI
 * files without that search. Failures show up as default values or a zero result.
 */
#include <gtest/gtest.h>

#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"

namespace {

// The found config path is shared by the whole process, so it is cleared on both sides of each
// test; otherwise a path left by one test could satisfy the next. The tree is built anew for every
// test.
class IniFileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedStateForTests(); }
  void TearDown() override { ResetSharedStateForTests(); }
  vt::test::TempTree tree;
};

// The text ends inside [SYSTEM], so a test can append further keys of that section, such as
// "LANG=1\n".
const char* kPaths =
    "[SYSTEM]\nRESORCE_INI_PATH=..\\conf\\resource.ini\nCHART_INI_PATH=..\\conf\\chartscale.ini\n";

}  // namespace

TEST_F(IniFileAccessTest, ShippedConfigIsFoundAndItsFilesExist) {
  EXPECT_EQ(Ini_InitConfigPath(), kTrue);
  EXPECT_EQ(GetConfigPath(), "..\\conf\\config.cnf");
  EXPECT_EQ(GetResourceIniPath(), "..\\conf\\resource.ini");
}

TEST_F(IniFileAccessTest, ConfFolderWinsOverCurrentFolder) {
  // The two files differ only in LANG, so reading back "1" proves which of them was used.
  tree.Write("conf/config.cnf", std::string(kPaths) + "LANG=1\n");
  tree.Write("app/config.cnf", std::string(kPaths) + "LANG=2\n");
  ASSERT_EQ(Ini_InitConfigPath(), kTrue);
  EXPECT_EQ(GetConfigPath(), "..\\conf\\config.cnf");
  EXPECT_EQ(GetIniString(GetConfigPath(), "SYSTEM", "LANG"), "1");
}

TEST_F(IniFileAccessTest, CurrentFolderIsTheFallback) {
  std::filesystem::remove(tree.ConfigFile());
  tree.Write("app/config.cnf", kPaths);
  ASSERT_EQ(Ini_InitConfigPath(), kTrue);
  EXPECT_EQ(GetConfigPath(), "config.cnf");
}

TEST_F(IniFileAccessTest, NoConfigFailsAndStoresNothing) {
  std::filesystem::remove(tree.ConfigFile());
  EXPECT_EQ(Ini_InitConfigPath(), kFalse);
  EXPECT_EQ(GetConfigPath(), "");
  // Before config.cnf is found every read gives its default.
  EXPECT_EQ(GetIniString(GetConfigPath(), "SYSTEM", "LANG"), "");
  // GetIniInt returns its number as text, so its default is "0" where GetIniString gives an empty
  // string.
  EXPECT_EQ(GetIniInt(GetConfigPath(), "SYSTEM", "LANG"), "0");
  EXPECT_EQ(WriteIniString(GetConfigPath(), "SYSTEM", "LANG", "1"), 0);
}

TEST_F(IniFileAccessTest, MissingNamedFilesFailAfterConfigPathIsStored) {
  struct Case {
    const char* name;
    std::string config;
  } cases[] = {
      {"resource INI missing",
       "[SYSTEM]\nRESORCE_INI_PATH=..\\conf\\none.ini\nCHART_INI_PATH=..\\conf\\chartscale.ini\n"},
      {"resource INI empty", "[SYSTEM]\nRESORCE_INI_PATH=\nCHART_INI_PATH=..\\conf\\chartscale.ini\n"},
      {"chart INI missing", "[SYSTEM]\nRESORCE_INI_PATH=..\\conf\\resource.ini\nCHART_INI_PATH=..\\conf\\x.ini\n"},
      {"resource INI is a folder", "[SYSTEM]\nRESORCE_INI_PATH=..\\conf\nCHART_INI_PATH=..\\conf\\chartscale.ini\n"},
  };
  for (const auto& c : cases) {
    // Without this reset the path stored by the previous case would still be there, and the
    // GetConfigPath check would prove nothing.
    ResetSharedStateForTests();
    tree.Write("conf/config.cnf", c.config);
    EXPECT_EQ(Ini_InitConfigPath(), kFalse) << c.name;
    EXPECT_EQ(GetConfigPath(), "..\\conf\\config.cnf") << c.name;
  }
}

TEST_F(IniFileAccessTest, MetsFileIsOptionalAndKeptOnlyWhenPresent) {
  // Unlike the resource and chart files, a missing DXMETS_INI_PATH file does not make the search
  // fail.
  tree.Write("conf/config.cnf", std::string(kPaths) + "DXMETS_INI_PATH=..\\conf\\missing.ini\n");
  EXPECT_EQ(Ini_InitConfigPath(), kTrue);
}

// The limit counts characters, not bytes. WIDE holds 100 one-byte and 200 three-byte characters;
// the first 255 are 100 + 155, which makes 100 + 465 = 565 bytes.
TEST_F(IniFileAccessTest, ValuesAreCutAt255CharactersAndNul) {
  const std::string longValue(300, 'x');
  tree.Write("conf/a.ini", "[S]\nLONG=" + longValue + "\nWIDE=" + std::string(100, 'a') +
                               [] {
                                 std::string s;
                                 for (int i = 0; i < 200; ++i) s += "\xE3\x81\x82";  // 200 wide characters
                                 return s;
                               }() +
                               "\n");
  EXPECT_EQ(GetIniString("..\\conf\\a.ini", "S", "LONG"), std::string(255, 'x'));
  const std::string wide = GetIniString("..\\conf\\a.ini", "S", "WIDE");
  EXPECT_EQ(wide.substr(0, 100), std::string(100, 'a'));
  EXPECT_EQ(wide.size(), 100u + 155u * 3u);  // cut on a character boundary
  // The length 5 is needed because a string built from the bare literal would already end at the
  // NUL.
  EXPECT_EQ(IniTrimNullChar(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(IniTrimNullChar("abc"), "abc");
}

TEST_F(IniFileAccessTest, NamesMatchWithoutCaseAndValuesAreTrimmed) {
  // Blanks around a value are dropped, but those inside quotes are kept. A number is read up to
  // the first character that does not fit, so "12abc" gives 12 and "abc" gives 0.
  tree.Write("conf/b.ini", "[System]\n  Log_Level =  2  \nQUOTED=\" a b \"\nNUM=12abc\nNEG=-3\nWORD=abc\n");
  EXPECT_EQ(GetIniString("..\\conf\\b.ini", "SYSTEM", "LOG_LEVEL"), "2");
  EXPECT_EQ(GetIniString("..\\conf\\b.ini", "system", "quoted"), " a b ");
  EXPECT_EQ(GetIniInt("..\\conf\\b.ini", "SYSTEM", "NUM"), "12");
  EXPECT_EQ(GetIniInt("..\\conf\\b.ini", "SYSTEM", "NEG"), "-3");
  EXPECT_EQ(GetIniInt("..\\conf\\b.ini", "SYSTEM", "WORD"), "0");
  EXPECT_EQ(GetIniInt("..\\conf\\b.ini", "SYSTEM", "MISSING"), "0");
  EXPECT_EQ(GetIniString("..\\conf\\b.ini", "OTHER", "LOG_LEVEL"), "");
  EXPECT_EQ(GetIniString("..\\conf\\none.ini", "SYSTEM", "LOG_LEVEL"), "");
}

TEST_F(IniFileAccessTest, WriteIsSeenByTheNextRead) {
  const std::string f = "..\\conf\\c.ini";
  EXPECT_NE(WriteIniString(f, "OTHER", "LAST_USER_ID", "U000000001"), 0);  // creates the file
  EXPECT_EQ(GetIniString(f, "OTHER", "LAST_USER_ID"), "U000000001");
  // The names differ from the stored ones only in case and must replace that entry; a second one
  // added behind it would leave the old value to be read.
  EXPECT_NE(WriteIniString(f, "other", "last_user_id", "U000000002"), 0);
  EXPECT_EQ(GetIniString(f, "OTHER", "LAST_USER_ID"), "U000000002");
  // Written from outside between two reads: no cache hides it.
  tree.Write("conf/c.ini", "[OTHER]\nLAST_USER_ID=U000000003\n");
  EXPECT_EQ(GetIniString(f, "OTHER", "LAST_USER_ID"), "U000000003");
  // A write creates a missing file but not a missing folder, and reports that with 0.
  EXPECT_EQ(WriteIniString("..\\nofolder\\c.ini", "A", "B", "C"), 0);
}
