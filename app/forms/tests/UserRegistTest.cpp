// The registration and edit dialogs: the target checks in their order, the
// stored row of every accepted registration, both name layouts, the answers
// of the record layer, and the edit dialog's defaults for blank targets.
#include "UserDialogsFixture.h"
#include "testsupport/core/LanguageSet.h"

using vt::test::UserDialogsTest;

namespace {

// One registration: the texts typed, the options chosen and the expected answer.
struct RegistCase {
  const char* actCal;
  const char* step;
  const char* exercise;
  const char* refusedKey;      // "" when the user is registered
  const char* storedExercise;  // the exercise text after the click
  int icon;                    // the icon option chosen
  int target;                  // the target option chosen
};

// The limits are tried from both sides: 1999 and 20001 steps are refused, 2000 and 20000 stored.
// Calories may be "0" but not blank or 1001. An exercise of 50.0 passes and 50.1 does not, while
// "7" is rewritten as "7.0".
const RegistCase kRegistCases[] = {
    {"300", "1999", "3.3", "UREG-I-0001", "3.3", 0, 0},
    {"300", "2000", "3.3", "", "3.3", 1, 1},
    {"300", "20000", "3.3", "", "3.3", 2, 2},
    {"300", "20001", "3.3", "UREG-I-0001", "3.3", 0, 0},
    {"", "8000", "3.3", "UREG-I-0004", "3.3", 0, 0},
    {"0", "8000", "3.3", "", "3.3", 3, 0},
    {"1001", "8000", "3.3", "UREG-I-0004", "3.3", 0, 0},
    {"300", "8000", "7", "", "7.0", 4, 1},
    {"300", "8000", "50.0", "", "50.0", 5, 2},
    {"300", "8000", "50.1", "UREG-I-0006", "50.1", 0, 0},
    {"300", "8000", "", "UREG-I-0006", "", 0, 0},
};

TEST_F(UserDialogsTest, RegistrationChecksTheTargetsAndStoresOneRowPerAcceptedUser) {
  int n = 0;
  for (const RegistCase& c : kRegistCases) {
    SCOPED_TRACE(std::string("step ") + c.step + " cal " + c.actCal + " exercise " + c.exercise);
    boxes_.Clear();
    // The rows of accepted cases stay in the database, so each case is measured against its own
    // starting count.
    const int rowsBefore = UserRows();
    // Every case needs a new name, as a repeated one would be refused; the name also finds the
    // stored row later. The number rises for refused cases too, so the first stored user is
    // "User2".
    const std::string name = "User" + std::to_string(++n);
    bool stillOpen = false;
    std::string exerciseAfter;
    {
      // The hook has to be in place before ShowUserRegist, which opens the dialog modally; all
      // typing, clicking and reading happens inside it.
      platform::ScopedModalHook hook([&](QDialog& dialog) {
        EXPECT_TRUE(Child<QGroupBox>(dialog, "frameTarget")->isVisibleTo(&dialog));
        Type(dialog, "txtFN", name);
        Type(dialog, "txtActCalData", c.actCal);
        Type(dialog, "txtStepData", c.step);
        Type(dialog, "txtExerciseDate", c.exercise);
        Child<QRadioButton>(dialog, ("optUserIcon(" + std::to_string(c.icon) + ")").c_str())->setChecked(true);
        Child<QRadioButton>(dialog, ("optTargetUsing(" + std::to_string(c.target) + ")").c_str())->setChecked(true);
        Click(dialog, "btnUserRegist");
        // Read before CloseIfOpen, which would hide a refused dialog and make it look accepted.
        stillOpen = dialog.isVisible();
        exerciseAfter = Text(dialog, "txtExerciseDate");
        CloseIfOpen(dialog);
      });
      ShowUserRegist();
    }
    EXPECT_EQ(exerciseAfter, c.storedExercise);
    // An empty key ends at its first character, so this is true only for the refused cases.
    if (*c.refusedKey) {
      EXPECT_EQ(boxes_.Keys(), std::vector<std::string>{c.refusedKey});
      EXPECT_TRUE(stillOpen);
      EXPECT_EQ(UserRows(), rowsBefore);
      continue;
    }
    EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(UserRows(), rowsBefore + 1);
    const std::string id = UserIdNamed(name);
    EXPECT_EQ(GetCurrentUserID(), id);
    EXPECT_EQ(UserField(id, "GROUP_ID"), "G000000001");
    // Icons are stored counting from 1 and targets from 0: the case with icon 1 and target 1 gives
    // ICONINDEX "2" and EXTRA3 "1".
    EXPECT_EQ(UserField(id, "ICONINDEX"), std::to_string(c.icon + 1));
    EXPECT_EQ(UserField(id, "TARGET_CAL"), c.actCal);
    EXPECT_EQ(UserField(id, "TARGET_STEP"), c.step);
    EXPECT_EQ(UserField(id, "EXTRA1"), c.storedExercise);
    EXPECT_EQ(UserField(id, "EXTRA3"), std::to_string(c.target));
  }
  EXPECT_EQ(GetDialogOpen(), kFalse);
}

TEST_F(UserDialogsTest, EnglishLayoutHidesTheTargetsAndStoresTheConfiguredDefaults) {
  vt::test::UseLanguageSet("1");
  // Registers one user under the given first name and reports whether the dialog stayed open;
  // called twice with the same name to provoke the refusal of a duplicate.
  const auto registerNames = [&](const std::string& first, bool& stillOpen) {
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      EXPECT_EQ(GetDialogOpen(), kTrue);  // no automatic download meanwhile
      EXPECT_FALSE(Child<QGroupBox>(dialog, "frameTarget")->isVisibleTo(&dialog));
      EXPECT_TRUE(Child<QLineEdit>(dialog, "txtLN")->isVisibleTo(&dialog));
      EXPECT_FALSE(Child<QLabel>(dialog, "lblSama")->isVisibleTo(&dialog));
      Type(dialog, "txtFN", first);
      Type(dialog, "txtMN", "Q");
      Type(dialog, "txtLN", "Lind");
      Click(dialog, "btnUserRegist");
      stillOpen = dialog.isVisible();
      CloseIfOpen(dialog);
    });
    ShowUserRegist();
  };
  // Starts as true so that the check below also fails if the hook never ran.
  bool stillOpen = true;
  registerNames("Ada", stillOpen);
  EXPECT_FALSE(stillOpen);
  const std::string id = UserIdNamed("Ada");
  // Nothing was typed for the targets, so these values can only come from the defaults.
  EXPECT_EQ(UserField(id, "TARGET_STEP"), "8000");
  EXPECT_EQ(UserField(id, "TARGET_CAL"), "300");
  EXPECT_EQ(UserField(id, "EXTRA1"), "3.3");
  EXPECT_EQ(UserField(id, "EXTRA3"), "0");
  EXPECT_EQ(UserField(id, "MIDDLE_NAME"), "Q");

  // The same three names again: refused with every name line in the text.
  registerNames("Ada", stillOpen);
  EXPECT_TRUE(stillOpen);
  // An ASSERT, because the next check reads the first box and needs it to exist.
  ASSERT_EQ(boxes_.Keys(), std::vector<std::string>{"UREG-W-0003"});
  EXPECT_NE(boxes_.Shown()[0].text.find("First Name:Ada\r\nMiddle:Q\r\nLast Name:Lind"), std::string::npos)
      << BoxesText();
  EXPECT_EQ(UserRows(), 1);
}

TEST_F(UserDialogsTest, AnswersThatStoreNoUserKeepTheDialogOpen) {
  struct Case {
    const char* firstName;
    const char* key;
  };
  // No name, a blank name, a name with a prohibited character.
  const Case cases[] = {{"", "UREG-W-0006"}, {"   ", "UREG-W-0006"}, {"A/B", "UREG-W-0018"}};
  for (const Case& c : cases) {
    boxes_.Clear();
    // Starts as false, the opposite of the expected result, so a dialog that never opened fails
    // the test.
    bool stillOpen = false;
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      Type(dialog, "txtFN", c.firstName);
      Click(dialog, "btnUserRegist");
      stillOpen = dialog.isVisible();
      CloseIfOpen(dialog);
    });
    ShowUserRegist();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes_.Keys(), std::vector<std::string>{c.key});
    EXPECT_EQ(UserRows(), 0);
    // A refused registration must not change the current user either.
    EXPECT_EQ(GetCurrentUserID(), "");
  }
}

TEST_F(UserDialogsTest, EditShowsDefaultsForBlankTargetsAndAFailedRewriteKeepsTheDialogOpen) {
  RegisterUser("U000000001", "DX0001");  // a row with blank targets
  SetCurrentUser("U000000001", "");
  std::string shownSteps, shownName;
  bool stillOpen = true;
  {
    // The braces end this hook before the second part of the test installs its own.
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      shownSteps = Text(dialog, "txtStepData");
      shownName = Text(dialog, "txtFN");
      Type(dialog, "txtFN", "Akiko");
      Click(dialog, "btnUserModify");
      stillOpen = dialog.isVisible();
      CloseIfOpen(dialog);
    });
    ShowUserModify();
  }
  EXPECT_EQ(shownSteps, "8000");
  EXPECT_EQ(shownName, "Aki");
  EXPECT_FALSE(stillOpen);
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  EXPECT_EQ(UserField("U000000001", "FIRST_NAME"), "Akiko");
  // Only the name was typed; the defaults shown for the blank targets were stored along with it.
  EXPECT_EQ(UserField("U000000001", "TARGET_STEP"), "8000");
  EXPECT_EQ(UserField("U000000001", "EXTRA1"), "3.3");

  // The row goes while the dialog is open: nothing is rewritten, the
  // dialog says so and stays open.
  {
    platform::ScopedModalHook hook([&](QDialog& dialog) {
      // Deleted inside the hook, after the dialog has opened with the user. Deleted any earlier,
      // the row would already be missing at opening, which gives UEDT-C-0004 as in the next test.
      db_->Exec("DELETE FROM [USER] WHERE USER_ID = 'U000000001'");
      Type(dialog, "txtFN", "Aiko");
      Click(dialog, "btnUserModify");
      stillOpen = dialog.isVisible();
      CloseIfOpen(dialog);
    });
    ShowUserModify();
  }
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(boxes_.Keys(), std::vector<std::string>{"UEDT-C-0003"});
  EXPECT_EQ(UserRows(), 0);
}

TEST_F(UserDialogsTest, EditOfAUserThatCannotBeReadOpensEmpty) {
  SetCurrentUser("U000000404", "");
  // The question mark differs from the expected empty text, so the check also proves that the box
  // was read.
  std::string shownSteps = "?";
  platform::ScopedModalHook hook([&](QDialog& dialog) {
    shownSteps = Text(dialog, "txtStepData");
    dialog.reject();
  });
  ShowUserModify();
  EXPECT_EQ(boxes_.Keys(), std::vector<std::string>{"UEDT-C-0004"});
  EXPECT_EQ(shownSteps, "");
}

}  // namespace
