/*
 * Runs fixed tables of input through the number filters, the number tests, the length and value
 * checks and the character classes. Filters change the text of a box, while the tests and checks
 * only judge it. The first test covers filters attached to a box, which run on as long as their
 * own changes call them again; the second calls them directly to see the effect of one run.
 * Expected results are written as the plain codes the functions return.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "core/CheckCommon.h"
#include "forms/TextBoxInput.h"

namespace {

enum class Op { IntegerFilter, DecimalFilter, IsNumberTextBox, IsNumberString };

struct Case {
  Op op;
  const char* input;
  bool minus;
  // For the tests only the first character is looked at, and anything but "T" means false.
  const char* expected;  // filters: the box's final text; tests: "T" or "F"
};

const char* Name(Op op) {
  switch (op) {
    case Op::IntegerFilter: return "FilterIntegerInput";
    case Op::DecimalFilter: return "FilterDecimalInput";
    case Op::IsNumberTextBox: return "IsNumberTextBox";
    case Op::IsNumberString: return "IsNumberString";
  }
  // Reached by no Op above; it gives the function a value on every path.
  return "";
}

}  // namespace

// Filters run from the box's change notification, nested as the text they
// set raises it again; the box ends with what repeating them would give.
TEST(NumberInputTest, FiltersAndNumberTests) {
  // The text box test is stricter than the string test: "05" fails in a box but passes as a
  // string, which lets a value such as "0830" through. In the decimal filter the first point stays
  // and later ones go, so "1.2.3" ends as "1.23", while a point at the very start is removed. A
  // minus survives only in front, and only where allowed.
  const Case cases[] = {
      {Op::IntegerFilter, "05", false, "5"},
      {Op::IntegerFilter, "0", false, "0"},
      {Op::IntegerFilter, "00", false, "0"},
      {Op::IntegerFilter, "1.5", false, "15"},
      {Op::IntegerFilter, "1a2", false, "12"},
      {Op::IntegerFilter, "-5", false, "5"},
      {Op::IntegerFilter, "1 2,3", false, "123"},
      {Op::IntegerFilter, "1２3", false, "13"},  // a full-width digit
      {Op::IntegerFilter, "-5-", true, "-5"},
      {Op::IntegerFilter, ".5", true, "5"},
      {Op::IntegerFilter, "12/3:4", false, "1234"},
      {Op::DecimalFilter, "0.5", false, "0.5"},
      {Op::DecimalFilter, "05", false, "5"},
      {Op::DecimalFilter, "00.5", false, "0.5"},
      {Op::DecimalFilter, ".5", false, "5"},
      {Op::DecimalFilter, "1.2.3", false, "1.23"},
      {Op::DecimalFilter, "0.", false, "0."},
      {Op::DecimalFilter, "-1.5", true, "-1.5"},
      {Op::DecimalFilter, "1-.5", true, "1.5"},
      {Op::DecimalFilter, "6x0", false, "60"},
      {Op::IsNumberTextBox, "", false, "F"},
      {Op::IsNumberTextBox, "1.", false, "F"},
      {Op::IsNumberTextBox, ".5", false, "F"},
      {Op::IsNumberTextBox, "05", false, "F"},
      {Op::IsNumberTextBox, "1.2.3", false, "F"},
      {Op::IsNumberTextBox, "1-2", false, "F"},
      {Op::IsNumberTextBox, "1 2", false, "F"},
      {Op::IsNumberTextBox, "0", false, "T"},
      {Op::IsNumberTextBox, "0.5", false, "T"},
      {Op::IsNumberTextBox, "12", false, "T"},
      {Op::IsNumberTextBox, "10.25", false, "T"},
      {Op::IsNumberTextBox, "-5", false, "F"},
      {Op::IsNumberTextBox, "-5", true, "T"},
      {Op::IsNumberTextBox, "-0.5", true, "T"},
      {Op::IsNumberTextBox, "5-", true, "F"},
      {Op::IsNumberString, "0830", false, "T"},
      {Op::IsNumberString, "05", false, "T"},
      {Op::IsNumberString, "0", false, "T"},
      {Op::IsNumberString, "0.5", false, "T"},
      {Op::IsNumberString, "", false, "F"},
      {Op::IsNumberString, "1.", false, "F"},
      {Op::IsNumberString, "１２", false, "F"},
      {Op::IsNumberString, "12a", false, "F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Name(c.op)) + " \"" + c.input + "\"" + (c.minus ? " minus allowed" : ""));
    // A new box for each case, so that no filter from an earlier case is still attached.
    QLineEdit box;
    const Flag minus = ToFlag(c.minus);
    switch (c.op) {
      case Op::IntegerFilter:
      case Op::DecimalFilter:
        // Attached before the text is set, since it is the change of text that starts the filter.
        if (c.op == Op::IntegerFilter)
          AttachIntegerFilter(&box, minus);
        else
          AttachDecimalFilter(&box, minus);
        box.setText(QString::fromUtf8(c.input));
        EXPECT_EQ(box.text().toStdString(), c.expected);
        if (std::string(c.input) != c.expected) {  // after a removal the caret stands at the end
          EXPECT_EQ(box.cursorPosition(), box.text().size());
        }
        break;
      case Op::IsNumberTextBox:
        // No filter is attached here, so the test sees the text exactly as given.
        box.setText(QString::fromUtf8(c.input));
        EXPECT_EQ(IsNumberTextBox(&box, minus), ToFlag(*c.expected == 'T'));
        break;
      case Op::IsNumberString:
        EXPECT_EQ(IsNumberString(c.input, minus), ToFlag(*c.expected == 'T'));
        break;
    }
  }
}

TEST(NumberInputTest, OneRunRemovesOneCharacterAndReportsIt) {
  QLineEdit box("1a2b");  // no filter attached: a single run
  box.setCursorPosition(1);
  // The run stops after the first wrong character: "a" goes, "b" stays, and the caret moves from 1
  // to the end of "12b", which is 3.
  EXPECT_EQ(FilterIntegerInput(&box, kFalse), kTrue);
  EXPECT_EQ(box.text(), "12b");
  EXPECT_EQ(box.cursorPosition(), 3);
  box.setText("05");  // the leading zero alone does not count as a removal
  EXPECT_EQ(FilterIntegerInput(&box, kFalse), kFalse);
  EXPECT_EQ(box.text(), "5");
  box.setText("05");
  // Unlike the integer filter, the decimal filter does report a dropped leading zero.
  EXPECT_EQ(FilterDecimalInput(&box, kFalse), kTrue);
  EXPECT_EQ(box.text(), "5");
  box.setText("12");
  EXPECT_EQ(FilterDecimalInput(&box, kFalse), kFalse);
}

TEST(TextCheckTest, LengthThenValue) {
  // Results: 0 accepted, 1 too long, 2 empty, 3 above the maximum, 4 below the minimum. Mode 1
  // tests both limits; 20001 passes in mode 0 and 1999 in mode 2.
  struct Case {
    const char* text;
    std::int32_t mode;
    std::int32_t maxLength;
    std::int32_t result;
  } cases[] = {
      {"1234", 1, 4, 4},  // long enough, below the minimum value
      {"12345", 1, 4, 1}, // too long: the value is never looked at
      {"", 1, 4, 2},     {"20001", 1, 5, 3}, {"1999", 1, 5, 4}, {"2000", 1, 5, 0},
      {"20000", 1, 5, 0}, {"20001", 0, 5, 0}, {"1999", 2, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QLineEdit box(c.text);
    // The limits are 20000 and 2000, and both belong to the range: each passes, while 20001 and
    // 1999 fail in mode 1.
    EXPECT_EQ(CheckText(&box, c.mode, c.maxLength, 1, 20000, 2000), c.result);
  }
  QLineEdit box("5");
  EXPECT_EQ(CheckText(&box, 1, 4, 1), 0);  // no maximum value: no value test
  EXPECT_EQ(CheckText(&box, 1, 4, 1, 10), 0);
  box.setText("-1");
  EXPECT_EQ(CheckText(&box, 1, 4, 1, 10), 4);  // an absent minimum counts as 0
}

TEST(TextCheckTest, LenientNumberReading) {
  struct Case {
    // Reading skips leading blanks and stops at the first character that no longer fits a number;
    // text that does not begin with one counts as 0.
    const char* text;
    double value;
  } cases[] = {{"12a", 12}, {"abc", 0}, {"  7.5kg", 7.5}, {"-3", -3}, {"1e3", 1000}, {".5", 0.5}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(LenientNumber(c.text), c.value) << c.text;
  QLineEdit box("12a");
  // "12a" is read as 12 and so fits a range of just 12; "abc" below is read as 0, under the
  // minimum of 1.
  EXPECT_EQ(CheckTextValue(&box, 12, 12), 0);
  box.setText("abc");
  EXPECT_EQ(CheckTextValue(&box, 10, 1), 4);
}

TEST(CharacterClassTest, ClassesAndIdentifiers) {
  // The result adds up the classes found: 12 is 4 + 8 for letters and a digit, 36 is 4 + 32 for
  // letters with "!". One character outside the allowed classes turns the whole result to 0, as
  // the digit does when only 4 is allowed.
  EXPECT_EQ(GetCharType("Ab1", 3, 44), 12);
  EXPECT_EQ(GetCharType("a!b", 3, 44), 36);
  EXPECT_EQ(GetCharType("Ab1", 3, 4), 0);
  EXPECT_EQ(GetCharType(" ", 1, 44), 0);
  EXPECT_EQ(GetCharType("ｱ", 1, 16), 16);  // half-width katakana
  EXPECT_EQ(GetCharType("Ab1", 1, 4), 4);    // only the first character is examined
  struct Case {
    const char* id;
    std::int16_t invalid;
  } cases[] = {{"user_01", 0}, {"", 0}, {"a~{}", 0}, {"user 01", 1}, {"ｱ", 1}, {"ユーザー", 1}, {"ＡＢ", 1}};
  for (const auto& c : cases) EXPECT_EQ(HasInvalidIDChar(c.id), c.invalid) << c.id;
}
