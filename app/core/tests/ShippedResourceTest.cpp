// The message resources and settings that ship with the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "seams/MessageBoxes.h"

namespace {

// The order matters for the first 55 keys: the place of a key here is compared with its place in
// the loaded table at the end of the test. The sixth character of a key is its severity letter, as
// the W in "DDWN-W-0001".
const char* const kKeys[] = {
    "TITL-I-0001", "ZTOP-C-0001", "ZTOP-C-0002", "ZTOP-C-0003", "ZTOP-I-0001", "COMN-C-0001", "COMN-C-0002", "COMN-I-0001",
    "MDWN-C-0001", "MDWN-C-0002", "MDWN-C-0003", "MDWN-C-0004", "MDWN-I-0001", "MDWN-W-0003", "DDWN-C-0001",
    "DDWN-C-0002", "DDWN-C-0003", "DDWN-C-0004", "DDWN-C-0005", "DDWN-C-0006", "DDWN-W-0001", "USEL-C-0001",
    "USEL-C-0002", "USEL-C-0003", "USEL-C-0004", "USEL-I-0001", "USEL-I-0004", "UREG-C-0003", "UREG-I-0001",
    "UREG-I-0004", "UREG-I-0006", "UREG-W-0003", "UREG-W-0006", "UREG-W-0010", "UREG-W-0018", "UEDT-C-0003",
    "UEDT-C-0004", "UEDT-I-0001", "UEDT-I-0004", "UEDT-I-0006", "UEDT-W-0005", "UEDT-W-0009", "UDEL-C-0001",
    "UDEL-C-0002", "UDEL-W-0001", "PRNT-I-0001", "CALC-C-0001", "CALC-C-0002", "CALC-I-0001", "CSVE-W-0001",
    "DSIM-C-0001", "DSIM-I-0001", "DSIM-I-0002", "DSIM-I-0003", "DSIM-I-0004",
    // texts that boxes are built around (a file, the engine's own words)
    "DBCN-C-0001", "DBCN-C-0002", "DBCN-C-0003", "DBCN-C-0004", "DBCN-C-0005", "DBCP-C-0001", "DBCP-C-0002",
    "DBCP-C-0003", "DBCP-C-0004", "DBCP-C-0005", "DBCP-C-0006", "DBCP-C-0007", "DBCP-C-0008", "DBCP-C-0009",
    "DBCP-C-0010", "DBCP-C-0011", "DSIM-C-0002", "DSIM-C-0003", "DSIM-C-0004", "DSIM-C-0005",
    // start-up stops
    "DBCK-C-0001", "STRT-C-0001",
};

platform::BoxIcon IconForSeverity(char letter) {
  switch (letter) {
    case 'I': return platform::BoxIcon::Information;
    case 'W': return platform::BoxIcon::Warning;
    default: return platform::BoxIcon::Error;
  }
}

// The parameter is the path of a message file under app/, so each test runs once per language.
class ShippedResourceTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ResetSharedStateForTests();
    // The message table is cleared separately from the shared state, so that the texts of one
    // language cannot answer for the other.
    ResetMessageResourceForTests();
    SetLogLevel("9");  // keep the trace log out of this
  }
  void TearDown() override {
    ResetMessageResourceForTests();
    SetLogLevel("");
    ResetSharedStateForTests();
  }
  vt::test::TempTree tree;
};

}  // namespace

TEST_P(ShippedResourceTest, EveryKeyHasItsTypeAndText) {
  // The loader reads app/ZOLT.res, where the Japanese file already lies; the English one is copied
  // over it.
  if (std::string(GetParam()) != "ZOLT.res") tree.Write("app/ZOLT.res", tree.Read(std::string("app/") + GetParam()));
  ASSERT_EQ(LoadMessageResource(), kTrue);
  // Guards the list itself: a key dropped from it would otherwise shrink the test unnoticed.
  EXPECT_EQ(sizeof kKeys / sizeof kKeys[0], 77u);
  platform::ScopedScriptedBoxes boxes;
  for (const char* key : kKeys) {
    // Fatal on purpose: the checks below would say nothing useful about a key that has no record.
    ASSERT_GE(FindMessageKey(key), 0) << key;
    MessageDialog(key);
    // The boxes of all keys pile up in one list, so the last one belongs to this call.
    const auto& box = boxes->Shown().back();
    EXPECT_EQ(box.key, key);
    // The icon shown is held against the letter in the key, so a record whose type disagrees with
    // its own key fails.
    EXPECT_EQ(box.icon, IconForSeverity(key[5])) << key;
    EXPECT_FALSE(box.text.empty()) << key;
    EXPECT_EQ(box.title, "Vantrel") << key;
    // A quote mark left in the text would mean that the field's quotes were not taken off.
    EXPECT_EQ(box.text.find('"'), std::string::npos) << key;
  }
  // The table counts from 0, so exactly 54 records must stand before this key. A comment line
  // taken for a record would move it to 55.
  EXPECT_EQ(FindMessageKey(kKeys[54]), 54);  // nothing else was read as a record
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedResourceTest, ::testing::Values("ZOLT.res", "lang/en/ZOLT.res"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Test names may hold only letters, digits and underscores, so the path
                           // itself cannot serve as one.
                           return std::string(std::string(info.param) == "ZOLT.res" ? "Japanese" : "English");
                         });

TEST(ShippedConfigTest, KeysHaveWorkingValues) {
  // There is no fixture here, so the state is cleared by hand at both ends.
  ResetSharedStateForTests();
  vt::test::TempTree tree;
  ASSERT_EQ(Ini_InitConfigPath(), kTrue);
  EXPECT_EQ(Ini_GetLang(), "0");
  EXPECT_EQ(Ini_GetLogLevel(), "1");
  EXPECT_EQ(Ini_IsCompactDB(), kTrue);
  EXPECT_EQ(Ini_IsSaveRawData(), kFalse);
  // std::stoi throws on empty or non-numeric text, so a missing interval fails the test as well.
  EXPECT_GT(std::stoi(Ini_GetPollingInterval()), 0);
  EXPECT_EQ(Ini_GetDXKRNumber(), "12820");
  EXPECT_EQ(Ini_GetDXVEROJpnNumber(), "14613");
  EXPECT_EQ(Ini_GetDXVEROEngNumber(), "26169");
  EXPECT_EQ(Ini_GetDXVEROZN200Number(), "zn200");
  EXPECT_EQ(Ini_GetDXVEROZN014Number(), "zn014");
  EXPECT_EQ(Ini_GetDBPassword(), "");
  for (const std::string& folder : {Ini_GetTempDataPath(), Ini_GetLogPath()})
    EXPECT_EQ(IsPathExist(folder), kTrue) << folder;
  // These are the characters Windows does not allow in file names. Each must be refused, which
  // also proves that the shipped list has no gap before the last of them.
  for (const char* ch : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"})
    EXPECT_EQ(Ini_CheckProhibitChar(std::string("a") + ch), kFalse) << ch;
  // An apostrophe and a blank must pass, as both are common in people's names.
  EXPECT_EQ(Ini_CheckProhibitChar("Hana O'Neil"), kTrue);
  // The chart scales live in an INI file of their own, so they are read by its path and not
  // through the config path.
  std::string scaleAverage = GetIniString(Ini_GetChartIniPath(), "scale", "ACTIVITY_LEVEL_AVERAGE");
  EXPECT_FALSE(scaleAverage.empty());
  EXPECT_FALSE(GetIniString(Ini_GetChartIniPath(), "scale", "ACTIVITY_LEVEL_MAX").empty());
  ResetSharedStateForTests();
}
