// The report header's unit words: the section's unit keys where they hold a
// word, the fixed words where they are absent or empty.
#include <gtest/gtest.h>

#include "CReportHeader.h"
#include "TempTree.h"

namespace {

// Targets on line 5 (field 6 of line 4 is "1"), averages on line 7,
// maxima on line 8.
const char* const kHeaderLines =
    "Ann,,Lee,,Walkers\r\nMorning walks\r\n45,Female,158 cm,52.5 kg\r\n20240513,20240519,6,,,,1\r\n"
    "8000,1800,30,4,7\r\nnone\r\n310,1900,8100\r\n420,2100,9900\r\n";

// Four ways a section can hold its units: all four words, all four keys present but empty, none of
// the keys, and only two of them. The last shows that each unit falls back by itself and not with
// the section as a whole.
const char* const kSettings =
    "[WITH_UNITS]\r\nDAYS_UNIT=日\r\nSTEP_UNIT=歩\r\nCAL_UNIT=kcal\r\nMIN_UNIT=分\r\n"
    "[EMPTY_UNITS]\r\nDAYS_UNIT=\r\nSTEP_UNIT=\r\nCAL_UNIT=\r\nMIN_UNIT=\r\n"
    "[NO_UNITS]\r\nHEADER_SIZE=10\r\n"
    "[SOME_UNITS]\r\nSTEP_UNIT=steps\r\nMIN_UNIT=min\r\n";

}  // namespace

TEST(ReportHeaderUnits, SlotsTakeTheSectionsUnitsAndFallBackToTheFixedWords) {
  vt::test::TempTree tree;
  tree.Write("conf/graph.cnf", kSettings);
  tree.Write("temp/HED1.tmp", kHeaderLines);
  const std::string headerFile = (tree.Root() / "temp/HED1.tmp").string();
  const struct {
    const char* section;
    const char* days;
    const char* steps;
    const char* minutes;
    const char* calories;
  } cases[] = {
      {"WITH_UNITS", "日", "歩", "分", "kcal"},
      {"EMPTY_UNITS", "Days", "Steps", "min.", "Cal"},
      {"NO_UNITS", "Days", "Steps", "min.", "Cal"},
      {"SOME_UNITS", "Days", "steps", "min", "Cal"},
  };
  using H = CReportHeader;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    // A new header for each section, so that no unit or value read for one case can reach the
    // next.
    H header(c.section);
    ASSERT_EQ(header.GetData(headerFile), 0);
    // A slot's text has a space on both sides as well as between value and unit: "6" and "Days"
    // give " 6 Days ".
    const auto with = [](const char* value, const char* unit) { return std::string(" ") + value + " " + unit + " "; };
    EXPECT_EQ(header.SlotText(H::kEffectiveDays), with("6", c.days));
    EXPECT_EQ(header.SlotText(H::kStepTarget), with("8000", c.steps));
    EXPECT_EQ(header.SlotText(H::kMinuteTarget), with("30", c.minutes));
    EXPECT_EQ(header.SlotText(H::kIntakeTarget), with("1800", c.calories));
    EXPECT_EQ(header.SlotText(H::kAveActivityEnergy), with("310", c.calories));
    EXPECT_EQ(header.SlotText(H::kAveTotalEnergy), with("1900", c.calories));
    EXPECT_EQ(header.SlotText(H::kAveSteps), with("8100", c.steps));
    EXPECT_EQ(header.SlotText(H::kMaxActivityEnergy), with("420", c.calories));
    EXPECT_EQ(header.SlotText(H::kMaxTotalEnergy), with("2100", c.calories));
    EXPECT_EQ(header.SlotText(H::kMaxSteps), with("9900", c.steps));
  }
}
