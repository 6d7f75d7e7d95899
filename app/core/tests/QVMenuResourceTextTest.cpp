/*
 * Checks the menu text table: that both shipped language files fill it, how a record is split into
 * key and text, and what happens when the file is missing. Each test puts a file at app/menu.res,
 * calls LoadMenuResource and then asks by key. The table outlives a single load, so each load must
 * replace what the one before it left.
 */
#include <gtest/gtest.h>

#include "TempTree.h"
#include "core/QVMenuResource.h"
#include "seams/MessageBoxes.h"

namespace {

const char* const kMenuKeys[] = {
    "MENU_EDIT",          "MENU_EDIT_NEW_USER",        "MENU_EDIT_EDIT_USER",        "MENU_EDIT_DELETE_USER",
    "MENU_DISPLAY",       "MENU_DISPLAY_ALPHABET_ASC", "MENU_DISPLAY_ALPHABET_DESC", "MENU_DISPLAY_REG_ASC",
    "MENU_DISPLAY_REG_DESC", "MENU_JOB",               "MENU_JOB_DOWNLOAD",          "MENU_JOB_REPORT",
    "MENU_MOVE",          "MENU_MOVE_USERLIST",        "MENU_HELP",                  "MENU_HELP_HELP",
    "MENU_HELP_VERSION",  "MENU_VITRANO",              "MENU_QUIT"};
// Must match the program's text letter for letter, spelling included, or the checks against it
// would prove nothing.
constexpr const char* kMissing = "*** Resouce Not Exist ***";

}  // namespace

TEST(MenuResourceTest, ShippedResourcesHoldEveryMenuKeyInBothLanguages) {
  vt::test::TempTree tree;
  for (const char* file : {"app/menu.res", "app/lang/en/menu.res"}) {
    SCOPED_TRACE(file);
    // The loader reads app/menu.res only, so each language's file is copied to that place in turn.
    tree.Write("app/menu.res", vt::test::ReadFile(vt::test::SourceDir() / "data" / file));
    ASSERT_EQ(LoadMenuResource(), kTrue);
    for (const char* key : kMenuKeys) {
      EXPECT_EQ(FindMenuKey(key) >= 0, true) << key;
      EXPECT_NE(GetMenuText(key), kMissing) << key;
      EXPECT_FALSE(GetMenuText(key).empty()) << key;
    }
  }
  // The English file was loaded last and is still in the table, so this line depends on the order
  // of the loop.
  EXPECT_EQ(GetMenuText("MENU_QUIT"), "E&xit");
}

TEST(MenuResourceTest, FieldsCommentsAndReloads) {
  vt::test::TempTree tree;
  tree.Write("app/menu.res",
             "; a comment, with commas, and \"quotes\"\r\n"
             "MENU_EDIT,\"Edit, Users\"\r\n"
             "\r\n"
             "  MENU_HELP , Help   \n"
             "MENU_EDIT,second occurrence\n"
             "MENU_QUIT,\"Quit\"");
  // The input mixes CRLF and LF, and its last line has no line end.
  ASSERT_EQ(LoadMenuResource(), kTrue);
  EXPECT_EQ(GetMenuText("MENU_EDIT"), "Edit, Users");
  EXPECT_EQ(GetMenuText("MENU_HELP"), "Help");
  EXPECT_EQ(GetMenuText("MENU_QUIT"), "Quit");
  // Position 0 shows that the comment line before it took no place in the table; the text "Edit,
  // Users" shows that the first of two equal keys wins.
  EXPECT_EQ(FindMenuKey("MENU_EDIT"), 0);
  EXPECT_EQ(FindMenuKey("menu_edit"), -1);
  EXPECT_EQ(GetMenuText("menu_edit"), kMissing);
  EXPECT_EQ(FindMenuKey("; a comment"), -1);

  tree.Write("app/menu.res", "MENU_QUIT,Quit now\n");
  ASSERT_EQ(LoadMenuResource(), kTrue);
  EXPECT_EQ(GetMenuText("MENU_EDIT"), kMissing);
  EXPECT_EQ(FindMenuKey("MENU_QUIT"), 0);
}

TEST(MenuResourceTest, MissingFileShowsAPlainBoxAndKeepsNothingNew) {
  vt::test::TempTree tree;
  std::filesystem::remove(tree.App() / "menu.res");
  // Must be in place before the load, so that the box is recorded here instead of waiting for a
  // user.
  platform::ScopedScriptedBoxes boxes;
  EXPECT_EQ(LoadMenuResource(), kFalse);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].text, "resource file[menu.res] not found.");
  EXPECT_EQ(boxes->Shown()[0].icon, platform::BoxIcon::None);
  EXPECT_EQ(boxes->Shown()[0].buttons, platform::BoxButtons::Ok);
}
