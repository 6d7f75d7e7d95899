// The main window's layout as a table of classes and screens, without a
// window: the toolbar, the name label, the user list, the chart area, the
// strips and the chart-kind column.
#include <gtest/gtest.h>

#include "mainwin/MainWindowLayout.h"

// GoogleTest finds this through the argument's namespace, so it must stay outside the unnamed one;
// there it would not be found and failures would not print the four numbers.
void PrintTo(const TwipRect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

namespace {

LayoutInput Input(const std::string& cls, LayoutScreen screen, float width = 15000, float height = 10800) {
  LayoutInput in;
  in.sizeClass = cls;
  in.screen = screen;
  in.scale = {0, 0, width, height};
  in.sizes = DesignedControlSizes();
  // These replace designed sizes so that the expected places can be worked out by hand. The
  // heights 1234 and 4321 are easy to recognise when a layout without room falls back on them.
  in.sizes["imgSelectGraph"] = {3600, 720};
  in.sizes["imgSimBtnDown"] = {3300, 720};
  in.sizes["btnSimulation"] = {3300, 720};
  in.sizes["imgGraphBtn"] = {3525, 4000};
  in.sizes["lvUserList"] = {1000, 1234};
  in.sizes["picGraph"] = {1000, 4321};
  in.sizes["btnWeek"] = {1440, 420};
  return in;
}

// A missing control is reported but does not stop the test: the zero rectangle returned avoids
// dereferencing the end iterator, and the remaining checks still run.
TwipRect At(const LayoutResult& r, const std::string& name) {
  const auto it = r.places.find(name);
  EXPECT_NE(it, r.places.end()) << name << " not placed";
  return it == r.places.end() ? TwipRect{} : it->second;
}

}  // namespace

TEST(MainWindowLayoutTest, ToolbarNameLabelAndChartAreaByClass) {
  struct Case {
    const char* cls;
    float buttonTop, labelTop, graphLeft, graphTop, graphHeight, columnTop, columnHeight, dateStartLeft;
  } cases[] = {
      {"0", 695, 805, 2800, 2520, 7980, 1130, 9370, 500},
      {"1", 1115, 1375, 3675, 2940, 7335, 1950, 8325, 1200},
      {"2", 1415, 1675, 4575, 3240, 6960, 2250, 7950, 1200},
      {"7", 1415, 1675, 4575, 3240, 6960, 2250, 7950, 1200},  // any other class counts as "2"
  };
  // The chart and the column beside it end on the same line, the footer's top: for class "1", 2940
  // + 7335 and 1950 + 8325 are both 10275.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    const LayoutResult r = LayOutMainWindow(Input(c.cls, LayoutScreen::Job));
    // From right to left, each button is 835 further in, its width of 735 plus a gap of 100; the
    // first ends 200 before the right edge.
    const float lefts[] = {14065, 13230, 12395, 11560, 10725};
    const char* buttons[] = {"btnPrint", "btnReceive", "btnUserEdit", "btnUserNew", "btnBack"};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(At(r, buttons[i]), (TwipRect{lefts[i], c.buttonTop, 735, 735})) << buttons[i];
    }
    EXPECT_EQ(At(r, "lblUserNickName"), (TwipRect{3210, c.labelTop, 7215, 375}));
    EXPECT_EQ(At(r, "picGraph"), (TwipRect{c.graphLeft, c.graphTop, 15000 - c.graphLeft, c.graphHeight}));
    EXPECT_EQ(At(r, "imgButtonArea").top, c.columnTop);
    EXPECT_EQ(At(r, "imgButtonArea").height, c.columnHeight);
    EXPECT_EQ(At(r, "dtDateStart").left, c.dateStartLeft);
    EXPECT_EQ(At(r, "dtDateStart").top, 82.5f);
    EXPECT_EQ(At(r, "lblKara").left, c.dateStartLeft + 1695 + 75);
    EXPECT_TRUE(r.placeWaitPicture);
    EXPECT_FALSE(r.refillUserList);
    EXPECT_EQ(r.places.count("lvUserList"), 0u);
  }
}

// The column is 3675 wide and its pictures are centred in it: (3675 - 3600) / 2 = 37.5 and (3675 -
// 3300) / 2 = 187.5. The strips stack from 1950 over 2490 to 2940, where the chart begins. The
// kind panel keeps 50 from the pictures above and below, and its box lies 100 inside it.
TEST(MainWindowLayoutTest, StripsAndChartKindColumnOfClassOne) {
  const LayoutResult r = LayOutMainWindow(Input("1", LayoutScreen::Job));
  EXPECT_EQ(At(r, "picDateBtnArea"), (TwipRect{3675, 1950, 11325, 540}));
  EXPECT_EQ(At(r, "picPeriodArea"), (TwipRect{3675, 2490, 11325, 450}));
  EXPECT_EQ(At(r, "btnWeek"), (TwipRect{500, 60, 1440, 420}));
  EXPECT_EQ(At(r, "btnMonth").left, 0.0f + 1440 + 500 + 100) << "the designed width of a month button is 0";
  EXPECT_EQ(At(r, "imgSelectGraph"), (TwipRect{37.5f, 1950, 3600, 720}));
  EXPECT_EQ(At(r, "btnSimulation"), (TwipRect{187.5f, 10800 - 525 - 720, 3300, 720}));
  EXPECT_EQ(At(r, "imgGraphBtn"), (TwipRect{75, 2720, 3525, 6785}));
  EXPECT_EQ(At(r, "picGraphBtn"), (TwipRect{175, 2820, 3325, 6585}));
  // Row step (6585 - 40) / 7 = 935; the first row 20 below the box's top,
  // the last pulled up by 40.
  const float tops[] = {20, 955, 1890, 2825, 3760, 4695, 5590};
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(At(r, "btnGraph" + std::to_string(n)).top, tops[n - 1]) << n;
    EXPECT_EQ(At(r, "btnGraph" + std::to_string(n)).left, 50) << n;
  }
}

TEST(MainWindowLayoutTest, ChartKindRowsOfClassZero) {
  const LayoutResult r = LayOutMainWindow(Input("0", LayoutScreen::Job));
  // Column 9370 high from 1130; the kind panel 9370 - 720 - 720 = 7930; the
  // box 7730, a step of round(7730 / 7) = 1104.
  EXPECT_EQ(At(r, "picGraphBtn").height, 7730);
  // Multiples of 1104 with a shift for each row: 0, -20, 0, 20, 40, 40 and 0, so the second is
  // 1104 - 20 = 1084.
  const float tops[] = {0, 1084, 2208, 3332, 4456, 5560, 6624};
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(At(r, "btnGraph" + std::to_string(n)).top, tops[n - 1]) << n;
}

TEST(MainWindowLayoutTest, UserListFillsTheBodyAndIsRefilled) {
  const LayoutResult r = LayOutMainWindow(Input("1", LayoutScreen::UserSelect));
  // The height is what header and footer leave: 10800 - 1950 - 525 = 8325.
  EXPECT_EQ(At(r, "lvUserList"), (TwipRect{0, 1950, 15000, 8325}));
  EXPECT_TRUE(r.refillUserList);
  EXPECT_FALSE(r.placeWaitPicture);
  EXPECT_EQ(r.places.count("picGraph"), 0u);
}

TEST(MainWindowLayoutTest, NoRoomKeepsTheLastHeightsAndStartUpPlacesOnlyTheBands) {
  // A height of 2400 less the footer's 525 ends above the body's top at 1950, so the list would
  // get -75 and the chart even less; both keep the height passed in.
  const LayoutResult list = LayOutMainWindow(Input("1", LayoutScreen::UserSelect, 12000, 2400));
  EXPECT_EQ(At(list, "lvUserList").height, 1234);
  const LayoutResult chart = LayOutMainWindow(Input("1", LayoutScreen::Job, 12000, 2400));
  EXPECT_EQ(At(chart, "picGraph").height, 4321);

  const LayoutResult startup = LayOutMainWindow(Input("1", LayoutScreen::Other));
  EXPECT_EQ(At(startup, "btnPrint").left, 14065);
  EXPECT_EQ(At(startup, "imgFooterArea"), (TwipRect{0, 10275, 15000, 525}));
  // Counts cannot be negative, so a sum of 0 means that neither is placed.
  EXPECT_EQ(startup.places.count("lvUserList") + startup.places.count("picGraph"), 0u);
  EXPECT_FALSE(startup.refillUserList);

  LayoutInput minimised = Input("1", LayoutScreen::Job);
  minimised.minimised = true;
  EXPECT_TRUE(LayOutMainWindow(minimised).places.empty());
}

// Ties go to the even neighbour, so 2.5 gives 2 where rounding half up would give 3. An empty
// class takes the same suffix as "2".
TEST(MainWindowLayoutTest, RoundingAndPictureSuffix) {
  EXPECT_EQ(RoundHalfEven(2.5f), 2);
  EXPECT_EQ(RoundHalfEven(3.5f), 4);
  EXPECT_EQ(RoundHalfEven(-0.5f), 0);
  EXPECT_EQ(PictureSuffixOf("0"), "SVGA");
  EXPECT_EQ(PictureSuffixOf("1"), "XGA");
  EXPECT_EQ(PictureSuffixOf("2"), "SXGA");
  EXPECT_EQ(PictureSuffixOf(""), "SXGA");
}
