// The user's name in the header shortened to its label: Japanese with the
// honorific, other languages with the middle name when there is one.
#include <gtest/gtest.h>

#include <QString>

#include "mainwin/UserNameLabel.h"

namespace {

// 100 twips a character, as a fixed-pitch measuring label would give.
float Width(const std::string& text) { return 100.0f * QString::fromStdString(text).size(); }

UserInfo User(const std::string& first, const std::string& middle = "", const std::string& last = "") {
  UserInfo u;
  u.FIRST_NAME = first;
  u.MIDDLE_NAME = middle;
  u.LAST_NAME = last;
  return u;
}

}  // namespace

TEST(UserNameLabelTest, NamesFitTheirLabel) {
  struct Case {
    const char* lang;
    UserInfo user;
    float width;
    const char* shown;
  } cases[] = {
      {"0", User("山田花子"), 1000, "山田花子 様"},
      {"0", User("山田花子"), 500, "山田花 様"},  // 500 less " 様" (200) leaves room for three
      {"0", User("山田花子"), 250, ""},        // not even one character fits beside the honorific
      {"0", User("   "), 1000, "   "},         // a blank name gets no honorific
      {"0", UserInfo{}, 1000, ""},
      {"1", User("Ann", "", "Lee"), 1000, "Ann Lee"},
      {"1", User("Ann", "B", "Lee"), 1000, "Ann B Lee"},
      {"1", User("Ann", "B", "Lee"), 500, "Ann B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.user.FIRST_NAME + " " + std::to_string(c.width));
    EXPECT_EQ(FitUserNameLabel(c.user, c.lang, "様", c.width, Width), c.shown);
  }
}
