// The body-mass-index judgement in both layouts and units, the "bmi.txt"
// content, the plan's start and target index, and the numbered lists of
// the resource section.
#include <gtest/gtest.h>

#include <map>

#include "simulation/BmiJudgement.h"
#include "simulation/SimulationLists.h"

namespace {

// Short marker words make it visible in the expected sentences which text was chosen and where the
// figure was put between them.
const BmiTexts kTexts{"CMP", "OVER", "STD", "UNDER"};

// The weight texts are fixed at 70 and 65 kg, or 154 and 143 lb, whatever `w` is. The loss is
// therefore 5.0 or 11 in every row of the table, even where the weight being judged is 60 or 0.
BmiInputs Person(double h, double w, bool english, bool pounds) {
  BmiInputs in;
  in.heightCm = h;
  in.weightKg = w;
  in.targetKg = 65;
  in.english = english;
  in.pounds = pounds;
  in.startWeightText = pounds ? "154" : "70.0";
  in.targetWeightText = pounds ? "143" : "65.0";
  in.weightUnit = pounds ? "lb" : "kg";
  return in;
}

TEST(BmiJudgementTest, LayoutsAndUnits) {
  struct Case {
    const char* name;
    BmiInputs in;
    const char *bmi, *targetBmi, *judge, *dif, *loss, *sentence;
  };
  const Case cases[] = {
      // 70 x 10000 / 165^2 = 25.71; 18.5 x 165^2 / 10000 = 50.366, 24.9 -> 67.790, 25.0 -> 68.0625.
      {"english kilograms", Person(165, 70, true, false), "25.7", "23.9", "50.4-67.8", "+2.2", "5.0",
       "CMP 1.9kg OVER"},
      // 22.0 x 165^2 / 10000 = 59.895.
      {"japanese kilograms", Person(165, 70, false, false), "25.7", "23.9", "59.9", "+2.2", "5.0",
       "CMP+10.1kgOVER"},
      // Pounds from the whole kilograms: 67.8 -> 148 lb, 50.4 -> 110, 68.1 -> 150, 70 -> 154, 59.9 -> 130,
      // 2.2 -> 4.
      {"english pounds", Person(165, 70, true, true), "25.7", "23.9", "110-148", "+4", "11", "CMP 4lb OVER"},
      // The Japanese layout names the pound unit with pound figures; its
      // standard weight keeps one decimal.
      {"japanese pounds", Person(165, 70, false, true), "25.7", "23.9", "130.0", "+4", "11", "CMP+24lbOVER"},
      {"standard weight", Person(165, 60, true, false), "22.0", "23.9", "50.4-67.8", "-7.8", "5.0", "STD"},
      {"weight 0", Person(165, 0, true, false), "0.0", "23.9", "50.4-67.8", "-67.8", "5.0", "UNDER"},
      {"height 0", Person(0, 70, true, false), "", "", "0.0-0.0", "+70.0", "5.0", "CMP 70.0kg OVER"},
  };
  // The signed difference is taken from the upper healthy weight in both layouts: 70 - 67.8 = +2.2
  // and 60 - 67.8 = -7.8. The sentence has its own reference: the English layout counts from the
  // weight at index 25.0 (70 - 68.1 = 1.9), the Japanese one from the standard weight (70 - 59.9 =
  // 10.1).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BmiJudgement j = JudgeBmi(c.in, kTexts);
    EXPECT_EQ(j.bmi, c.bmi);
    EXPECT_EQ(j.targetBmi, c.targetBmi);
    EXPECT_EQ(j.judgeWeight, c.judge);
    EXPECT_EQ(j.weightDif, c.dif);
    // The loss is optional, so the test stops here rather than dereference an empty one.
    ASSERT_TRUE(j.lossWeight.has_value());
    EXPECT_EQ(*j.lossWeight, c.loss);
    EXPECT_EQ(j.sentence, c.sentence);
  }
}

TEST(BmiJudgementTest, HealthyRangeEnds) {
  const double h = 170;
  // At 170 cm the two ends are 71.961 kg and 53.465 kg. The upper end still counts as standard,
  // while the lower end already counts as under.
  BmiInputs in = Person(h, 24.9 * h * h / 10000, true, false);
  EXPECT_EQ(JudgeBmi(in, kTexts).sentence, "STD");
  in.weightKg = 18.5 * h * h / 10000;
  EXPECT_EQ(JudgeBmi(in, kTexts).sentence, "UNDER");
  // A start text that is no number leaves the loss without a value; it is not taken for 0.
  in.startWeightText = "x";
  EXPECT_FALSE(JudgeBmi(in, kTexts).lossWeight.has_value());
}

TEST(BmiJudgementTest, DataFileAndPlanIndex) {
  EXPECT_EQ(BmiFileContent("22.5"), "700\r\n22.5\r\n");
  // Without an index the second line is still written, only empty, so the content keeps its two
  // lines.
  EXPECT_EQ(BmiFileContent(""), "700\r\n\r\n");
  // The index shown and written is the program's one-decimal rounding: 89.8 x
  // 10000 / 200^2 is held as 22.449999999999999 and gives 22.4 (its decimal
  // text would have given 22.5).
  EXPECT_EQ(JudgeBmi(Person(200, 89.8, true, false), kTexts).bmi, "22.4");
  EXPECT_EQ(BmiFileContent(JudgeBmi(Person(200, 89.8, false, false), kTexts).bmi), "700\r\n22.4\r\n");
  EXPECT_EQ(PlanBmiText("89.8", "200", "", false), "22.4");
  // 30.2 x 10000 / 200^2 is 7.55 on paper and shows as 7.5, the same rounding as in the case above
  // but reached from texts.
  EXPECT_EQ(PlanBmiText("30.2", "200", "", false), "7.5");
  EXPECT_EQ(PlanBmiText("70.0", "165", "", false), "25.7");
  EXPECT_EQ(PlanBmiText("70", "0", "", false), "");
  // 154 lb = 70 kg; 5 ft 5 in = 165 cm.
  EXPECT_EQ(PlanBmiText("154", "5", "5", true), "25.7");
  // An empty weight gives no value at all, whereas the height 0 above gives a value that is an
  // empty text. A caller has to tell the two apart.
  EXPECT_FALSE(PlanBmiText("", "165", "", false).has_value());
}

TEST(SimulationListsTest, EntriesDataAndDefault) {
  std::map<std::string, std::string> ini = {
      {"PERIOD0", "1 month"},  {"PERIOD_MONTHVAL0", "1"}, {"PERIOD1", "2 months"}, {"PERIOD_MONTHVAL1", "2"},
      {"PERIOD2", "3 months"}, {"PERIOD_MONTHVAL2", "3"}, {"PERIOD3", "4 months"}, {"PERIOD_MONTHVAL3", "4"},
      {"PERIOD4", "5 months"}, {"PERIOD_MONTHVAL4", "5"}, {"PERIOD5", "6 months"}, {"PERIOD_MONTHVAL5", "6"},
      {"PERIOD_DEFALT", "2"},
      {"FOOD_NAME0", "Rice"},  {"FOOD_CAL0", "235"},      {"FOOD_UNIT0", "bowl"},
      {"FOOD_NAME2", "Bread"}, {"FOOD_CAL2", "160"},      {"FOOD_UNIT2", "slice"},  // a gap at 1
      {"FOOD_AMOUNT0", "half"}, {"FOOD_AMOUNT_VAL0", "0.5"},
      {"FOOD_AMOUNT1", "1 1/4"}, {"FOOD_AMOUNT_VAL1", "1.25"},
      {"FOOD_AMOUNT2", "bad"}, {"FOOD_AMOUNT_VAL2", "lots"},
      {"DIET_CAL0", "100"}, {"DIET_CAL1", "200"},
      {"ACTIVITY0", "Walking"}, {"ACTIVITY_VAL0", "3.5"}, {"ACTIVITY1", "Jogging"}, {"ACTIVITY_VAL1", "7"},
  };
  // A key that is missing reads as an empty text, which is how the lists meet the gap at food 1
  // and the end of each list. The map is captured by reference, so the changes made to it further
  // down are seen by later loads.
  const auto text = [&ini](const std::string& key) {
    const auto it = ini.find(key);
    return it == ini.end() ? std::string() : it->second;
  };
  SimulationLists lists = LoadSimulationLists(text);
  ASSERT_EQ(lists.periods.size(), 6u);
  EXPECT_EQ(lists.periods[5].text, "6 months");
  EXPECT_EQ(lists.periods[5].datum, 6);
  EXPECT_EQ(lists.periodDefault, 2);
  ASSERT_EQ(lists.foods.size(), 2u);
  EXPECT_EQ(lists.foods[1].text, "Bread");
  EXPECT_EQ(lists.foods[1].datum, 160);  // each entry keeps its own datum across the gap
  EXPECT_EQ(lists.foodUnits, (std::vector<std::string>{"bowl", "slice"}));
  ASSERT_EQ(lists.amounts.size(), 2u);  // the entry without a number is left out
  // Amounts are held in tenths so that they fit a whole number: 0.5 becomes 5.
  EXPECT_EQ(lists.amounts[0].datum, 5);
  EXPECT_EQ(lists.amounts[1].datum, 12);  // 12.5 to the even neighbour
  ASSERT_EQ(lists.dietCals.size(), 2u);
  EXPECT_EQ(lists.dietCals[1].text, "200");
  EXPECT_EQ(lists.dietCals[1].datum, 200);
  ASSERT_EQ(lists.activities.size(), 2u);
  // Activity values are scaled by ten in the same way, 3.5 to 35 and 7 to 70, which is the datum
  // ActivityMinutes divides again.
  EXPECT_EQ(lists.activities[0].datum, 35);
  EXPECT_EQ(lists.activities[1].datum, 70);

  // Six periods have the positions 0 to 5, so "6" is the first one past the end. Positions out of
  // range and texts that are no number both fall back to the first entry.
  for (const char* position : {"26", "6", "x"}) {
    SCOPED_TRACE(position);
    ini["PERIOD_DEFALT"] = position;
    EXPECT_EQ(LoadSimulationLists(text).periodDefault, 0);
  }
}

}  // namespace
