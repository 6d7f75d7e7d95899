/*
 * Checks how message keys become boxes, answers and trace lines. LoadMessageResource reads
 * ZOLT.res into a list shared by the process, FindMessageKey gives a record's position in it, and
 * MessageDialog and QuestionDialog turn the record's type and texts into a box. Scripted boxes
 * record what would have been shown and supply the answers, so no window opens. The list has to be
 * loaded before a message is asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "seams/MessageBoxes.h"

using platform::BoxButtons;
using platform::BoxIcon;

namespace {

// A record is a key, a type and two texts; commas inside quotes do not split it. The comment and
// the empty line take no position, so TITL is 0, INFO 1, WARN 2, ERRR 3, ODDD 4, UNQT 5 and the
// first DUPL 6. Types 0 and 1 give the information and warning icons, and the unknown type 5 gives
// none.
const char* kResource =
    "; comment line, with \"quotes\", and commas\r\n"
    "TITL-I-0001,0,\"Vantrel\",\"\"\r\n"
    "\r\n"
    "INFO-I-0001,0,\"Saved, and checked.\",\"\"\r\n"
    "WARN-W-0001,1,\"First line\",\"Second line\"\r\n"
    "ERRR-C-0001,2,\"Broken\",\"Call support\"\r\n"
    "ODDD-I-0001,5,\"Odd type\",\"\"\r\n"
    "  UNQT-I-0001 , 0 , plain text  ,\r\n"
    "DUPL-I-0001,0,\"first\",\"\"\r\n"
    "DUPL-I-0001,0,\"second\",\"\"\r\n"
    "FILL-C-0001,2,\"__file__: __detail__ (__file__)\",\"unused\"\r\n";

class MessageDialogTest : public ::testing::Test {
 protected:
  // The order matters: ZOLT.res must be written before it is loaded, and the load must succeed or
  // the test stops at once.
  void SetUp() override {
    ResetSharedStateForTests();
    ResetMessageResourceForTests();
    tree.Write("app/ZOLT.res", kResource);
    ASSERT_EQ(Ini_InitConfigPath(), kTrue);
    SetLogLevel("0");
    ASSERT_EQ(LoadMessageResource(), kTrue);
  }
  // The message list and the log level outlive the test object, so both are put back for the tests
  // that follow.
  void TearDown() override {
    ResetMessageResourceForTests();
    SetLogLevel("");
    ResetSharedStateForTests();
  }
  std::string Log() const { return tree.Read("log/trace.log"); }

  vt::test::TempTree tree;
  platform::ScopedScriptedBoxes boxes;
};

}  // namespace

TEST_F(MessageDialogTest, RecordsAreReadInFileOrder) {
  EXPECT_EQ(FindMessageKey("TITL-I-0001"), 0);
  EXPECT_EQ(FindMessageKey("INFO-I-0001"), 1);
  EXPECT_EQ(FindMessageKey("UNQT-I-0001"), 5);
  EXPECT_EQ(FindMessageKey("DUPL-I-0001"), 6);
  // Unlike the names in INI files, message keys must match in case.
  EXPECT_EQ(FindMessageKey("info-i-0001"), -1);
  EXPECT_EQ(FindMessageKey("; comment line"), -1);
  EXPECT_EQ(FindMessageKey(""), -1);
}

TEST_F(MessageDialogTest, MessageBoxTextIconAndTitle) {
  MessageDialog("INFO-I-0001");
  MessageDialog("WARN-W-0001", "extra");
  MessageDialog("UNQT-I-0001");
  // Of two records with the same key the first one wins.
  MessageDialog("DUPL-I-0001");
  MessageDialog("ODDD-I-0001");
  MessageDialog("INFO-I-0001", "extra");
  const auto& shown = boxes->Shown();
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[5].text, "Saved, and checked.\r\nextra");
  EXPECT_EQ(shown[0].text, "Saved, and checked.");
  EXPECT_EQ(shown[0].icon, BoxIcon::Information);
  EXPECT_EQ(shown[0].title, "Vantrel");
  EXPECT_EQ(shown[0].key, "INFO-I-0001");
  EXPECT_EQ(shown[0].buttons, BoxButtons::Ok);
  EXPECT_EQ(shown[1].text, "First line\r\nSecond line\r\nextra");
  EXPECT_EQ(shown[1].icon, BoxIcon::Warning);
  EXPECT_EQ(shown[2].text, "plain text");
  EXPECT_EQ(shown[3].text, "first");
  EXPECT_EQ(shown[4].icon, BoxIcon::None);
}

TEST_F(MessageDialogTest, TemplateFlagPlacesTheRecordTexts) {
  // With the flag set, the caller's text is the whole message and the record's texts go only where
  // it names them. An empty text therefore gives an empty box, not the record's lines.
  MessageDialog("WARN-W-0001", "<__MESSAGE2__> then <__MESSAGE1__>", kTrue);
  MessageDialog("WARN-W-0001", "", kTrue);
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[0].text, "<Second line> then <First line>");
  EXPECT_EQ(boxes->Shown()[1].text, "");
}

// Type 0 leaves no trace; types 1 and 2 write their number as the level. Text parts that the box
// separates by line breaks are joined with "_", and the caller's name is padded to 20 characters.
TEST_F(MessageDialogTest, WarningsAndErrorsAreTracedOnOneLine) {
  MessageDialog("INFO-I-0001");
  EXPECT_EQ(Log(), "");
  MessageDialog("ERRR-C-0001");
  MessageDialog("WARN-W-0001", "more");
  QuestionDialog("ERRR-C-0001");
  const std::string log = Log();
  EXPECT_NE(log.find("|2|MessageDialog       |Broken_Call support\r\n"), std::string::npos);
  EXPECT_NE(log.find("|1|MessageDialog       |First line_Second line_more\r\n"), std::string::npos);
  EXPECT_NE(log.find("|2|QuestionDialog      |Broken_Call support\r\n"), std::string::npos);
  // Exactly three line ends show that no line break from a message reached the log.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
}

TEST_F(MessageDialogTest, QuestionButtonsAndDefaults) {
  EXPECT_EQ(QuestionDialog("INFO-I-0001", "", kTrue), platform::kAnswerNo);  // Enter on No
  EXPECT_EQ(QuestionDialog("INFO-I-0001"), platform::kAnswerYes);
  // Without a scripted answer a box returns its default button, so No has to be scripted where Yes
  // is the default.
  boxes->Answer(platform::kAnswerNo);
  EXPECT_EQ(QuestionDialog("WARN-W-0001", "extra", kFalse), platform::kAnswerNo);
  // An unknown type offers only OK, even when No was asked for as the default.
  EXPECT_EQ(QuestionDialog("ODDD-I-0001", "", kTrue), platform::kAnswerOk);
  const auto& shown = boxes->Shown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].buttons, BoxButtons::YesNo);
  EXPECT_TRUE(shown[0].defaultNo);
  EXPECT_FALSE(shown[1].defaultNo);
  EXPECT_EQ(shown[2].text, "First line\r\nSecond line\r\nextra");
  EXPECT_EQ(shown[2].icon, BoxIcon::Warning);
  EXPECT_EQ(shown[3].buttons, BoxButtons::Ok);
  EXPECT_EQ(shown[3].icon, BoxIcon::None);
}

TEST_F(MessageDialogTest, MissingKeyShowsTheFallbackAndTracesNothing) {
  MessageDialog("NONE-C-0001", "extra");
  // The result 0 tells the caller that the question itself was never put.
  EXPECT_EQ(QuestionDialog("NONE-C-0002"), 0);
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[0].text, "*** Resouce Not Exist *** (NONE-C-0001)");
  EXPECT_EQ(boxes->Shown()[0].icon, BoxIcon::Error);
  EXPECT_EQ(boxes->Shown()[0].title, "Vantrel");
  EXPECT_EQ(boxes->Shown()[1].text, "*** Resouce Not Exist *** (NONE-C-0002)");
  EXPECT_EQ(Log(), "");
}

TEST_F(MessageDialogTest, MissingTitleRecordReplacesTheMessage) {
  // Loading again replaces the earlier list, so the title record from SetUp is gone.
  tree.Write("app/ZOLT.res", "ERRR-C-0001,2,\"Broken\",\"\"\r\n");
  ASSERT_EQ(LoadMessageResource(), kTrue);
  MessageDialog("ERRR-C-0001");
  EXPECT_EQ(QuestionDialog("ERRR-C-0001"), 0);
  ASSERT_EQ(boxes->Shown().size(), 2u);
  EXPECT_EQ(boxes->Shown()[0].text, "*** Resouce Not Exist *** TITL-I-0001");
  EXPECT_EQ(boxes->Shown()[0].icon, BoxIcon::Error);
  // The message's own text still reaches the log, although the box shows only the missing title.
  EXPECT_NE(Log().find("|MessageDialog       |Broken"), std::string::npos);
}

TEST_F(MessageDialogTest, MissingResourceFileIsReported) {
  std::filesystem::remove(tree.App() / "ZOLT.res");
  // The load reports the missing file in a box of its own, besides returning kFalse.
  EXPECT_EQ(LoadMessageResource(), kFalse);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "resource file[ZOLT.res] not found.");
  EXPECT_EQ(boxes->Shown()[0].icon, BoxIcon::None);
}

// Values are filled in one pass: a value that itself reads "__detail__" stays as it is. A
// placeholder without a value stays visible, and a value without a placeholder is ignored. With no
// record, the key and the values are joined by blanks, so the details are not lost.
TEST_F(MessageDialogTest, MessageTextFillsTheNamedValuesAndNamesTheKeyWithoutItsRecord) {
  const struct {
    const char* key;
    MessageValues values;
    const char* expected;
  } cases[] = {
      {"FILL-C-0001", {{"file", "a.db"}, {"detail", "locked"}}, "a.db: locked (a.db)"},
      {"FILL-C-0001", {{"file", "__detail__"}, {"detail", "x"}}, "__detail__: x (__detail__)"},
      {"FILL-C-0001", {}, "__file__: __detail__ (__file__)"},
      {"INFO-I-0001", {{"file", "a.db"}}, "Saved, and checked."},
      {"GONE-C-0001", {{"file", "a.db"}, {"detail", "locked"}}, "GONE-C-0001 a.db locked"},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageText(c.key, c.values), c.expected) << c.key;
  // MessageText only builds the text; showing it is left to the caller.
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(MessageDialogTest, NothingLoadedFindsNothing) {
  ResetMessageResourceForTests();
  EXPECT_EQ(FindMessageKey("TITL-I-0001"), -1);
}
