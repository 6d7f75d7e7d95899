// The boxes of a program without windows: text on stderr, the default
// button's answer; and which boxes a test's scripted set gives back.
#include <gtest/gtest.h>

#include "seams/MessageBoxes.h"

using namespace platform;

TEST(ConsoleMessageBoxes, WriteTheBoxToStderrAndAnswerWithTheDefaultButton) {
  struct Case {
    BoxButtons buttons;
    bool defaultNo;
    int answer;
  } cases[] = {
      {BoxButtons::Ok, false, kAnswerOk},
      {BoxButtons::YesNo, false, kAnswerYes},
      {BoxButtons::YesNo, true, kAnswerNo},
  };
  for (const Case& c : cases) {
    BoxRequest box;
    box.title = "Vantrel";
    box.text = "The database cannot be opened.\r\nCheck the key file.";
    box.buttons = c.buttons;
    box.defaultNo = c.defaultNo;
    testing::internal::CaptureStderr();
    const int answer = GetMessageBoxes().Show(box);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(written, "Vantrel: The database cannot be opened.\nCheck the key file.\n");
  }
}

TEST(ConsoleMessageBoxes, RestoringTheBoxesGivesBackTheInstalledOnes) {
  ScriptedMessageBoxes installed;
  InstallMessageBoxes(&installed);
  {
    ScopedScriptedBoxes scoped;  // a test's own set over the installed one
    GetMessageBoxes().Show(BoxRequest{.key = "inner"});
    EXPECT_EQ(scoped->Keys(), std::vector<std::string>{"inner"});
  }
  GetMessageBoxes().Show(BoxRequest{.key = "outer"});
  InstallMessageBoxes(nullptr);
  EXPECT_EQ(installed.Keys(), std::vector<std::string>{"outer"});
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetMessageBoxes().Show(BoxRequest{.title = "t", .text = "x"}), kAnswerOk);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "t: x\n");
}
