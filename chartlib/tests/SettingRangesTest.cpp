// Chart settings out of the range a chart can be drawn with: each numeric
// key of one section of every chart family set huge, zero, negative, one and
// to garbage. The chart draws with bounded work (the drawing calls it makes
// are counted), and a value it cannot draw is logged with file, section and
// key and replaced by the shipped one.
#include <gtest/gtest.h>

#include <QImage>
#include <cctype>
#include <functional>
#include <sstream>

#include "CBMIGraph.h"
#include "CCircleGraph.h"
#include "CCircleGraphBase.h"
#include "CFixedText.h"
#include "CGraphBase.h"
#include "CLineGraph.h"
#include "CSquareGraph.h"
#include "CWeeklyCircadian.h"
#include "SectionReader.h"
#include "SettingRanges.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

constexpr int kWidth = 686, kHeight = 375;

// Starts with a line break so that its section header begins a line of its own, even if the text
// before it does not end with one.
constexpr const char* kLineSection =
    "\n[LINE_TEST]\nTITLELABEL=Steps and weight\nTITLESIZE=12\nBARSCOLOR_RGB=0,0,255\nVLINEAXSLABEL=kg\n"
    "VLineAXSSIZE=10\nLINESCOLOR0_RGB=200,0,160\nCHARTLINEMIN=0\nCHARTLINEMAX=100\nCHARTLINEINTERVAL=20\n";

std::string ShippedLook() {
  const auto data = vt::test::SourceDir() / "chartlib/tests/data";
  return vt::test::ReadFile(data / "graph.cnf") + vt::test::ReadFile(data / "framed.cnf") + kLineSection;
}

// The look with `key` of `section` set to `value` (added when absent).
std::string WithKey(const std::string& look, const std::string& section, const std::string& key,
                    const std::string& value) {
  // Works line by line and keeps the order of everything else, so the result differs from the look
  // in this one key.
  std::istringstream in(look);
  std::string line, out;
  bool inSection = false, done = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      // The section ended without the key, so the key goes in just before the next section's
      // header.
      if (inSection && !done) out += key + "=" + value + "\n", done = true;
      inSection = line == "[" + section + "]";
    } else if (inSection && line.rfind(key + "=", 0) == 0) {
      // The prefix test includes the "=", so CHARTMAX does not also change CHARTMAX_BIG. If the
      // key occurs twice in the section, both lines are changed, and it does not matter which one
      // a reader takes.
      line = key + "=" + value;
      done = true;
    }
    out += line + "\n";
  }
  // The section was the last one and lacked the key. A section that is not in the look at all also
  // ends here, and the key would land in whichever section is last; callers must name a section
  // that exists.
  if (!done) out += key + "=" + value + "\n";
  return out;
}

// One chart drawn on the recording back end.
struct ChartRun {
  // Only a reference: the tree must outlive the run. The two device contexts also stay with the
  // caller, who deletes them after the chart is gone.
  vt::test::TempTree& tree;
  HDC target;
  HDC shared;
  // Writes a chart's data file into the tree and gives the full path that Draw takes.
  std::string File(const std::string& name, const std::string& content) const {
    tree.Write("temp/" + name, content);
    return (tree.Root() / "temp" / name).string();
  }
};

// The graph log's messages run on across its fixed-size records: the text
// without the record framing.
std::string LogText(const vt::test::TempTree& tree) {
  // A message longer than the rest of its record goes on in the next one, with CR LF between.
  // Without dropping those bytes a search would miss a message split at such a border.
  std::string text;
  for (char c : tree.Read("log/graph.log"))
    if (c != '\0' && c != '\r' && c != '\n') text += c;
  return text;
}

using DrawFamily = std::function<long(const ChartRun&)>;

// The third day has status 2 and an empty value, so the drawing also passes through a day without
// data.
const std::string kBars = "200\nheader\n0,20240513,5200\n0,20240514,7400\n2,20240515,\n0,20240516,12400\n";

// Four targets, one for each day line in kBars, with the target switched on so that the target
// keys have something to act on.
const DrawFamily kBar = [](const ChartRun& r) {
  CBarGraph chart(nullptr, r.target, "BAR_GEOMETRY", r.shared, nullptr, r.shared);
  chart.Targets() = {"8000", "8000", "8000", "8000"};
  chart.SetPrintTarget(1);
  return chart.Draw(CRect(0, 0, kWidth, kHeight), r.File("bars.txt", kBars));
};
// One line value per day; the empty one belongs to the day with status 2.
const DrawFamily kLine = [](const ChartRun& r) {
  CStepGraph chart(nullptr, r.target, "LINE_TEST", r.shared, nullptr, r.shared);
  chart.LineValues() = {"62.8", "62.6", "", "62.3"};
  return chart.Draw(CRect(0, 0, kWidth, kHeight),
                    r.File("steps.txt", "200\n20240513,20240516,,,,,,12000,,8000\n0,20240513,,,6900\n"
                                        "0,20240514,,,7400\n2,20240515,,,0\n0,20240516,,,8200\n"));
};
// No shared context here: the chart is told to draw straight to the target.
const DrawFamily kBmi = [](const ChartRun& r) {
  CBMIGraph_Eng chart(nullptr, r.target, "SOLEN_BMI", nullptr, nullptr, nullptr);
  chart.SetDirectOutput(1);
  return chart.Draw(CRect(0, 0, 700, 100), r.File("bmi.txt", "700\n23.4\n"));
};
const DrawFamily kCircadian = [](const ChartRun& r) {
  CWeeklyCircadian chart(nullptr, r.target, "CIRCADIAN", r.shared, nullptr, r.shared);
  chart.Initialize(nullptr, r.target, r.shared, nullptr, r.shared);
  return chart.Draw(CRect(0, 0, 700, 703),
                    (vt::test::SourceDir() / "chartlib/tests/data/circadian/monday.txt").string());
};
// Here the settings are read by an explicit call, which has to come before Draw.
const DrawFamily kFramed = [](const ChartRun& r) {
  CGraphBase chart(nullptr, r.target, "FRAME_TEST", r.shared, nullptr, nullptr);
  chart.ReadIniFile(kGraphIniPath);
  return chart.Draw(CRect(0, 0, 700, 400), "");
};
// The values are set on the chart itself, so Draw gets an empty file name.
const DrawFamily kPie = [](const ChartRun& r) {
  CCircleGraphBase chart(nullptr, r.target, "PIE_TEST", r.shared, nullptr, nullptr, 0);
  chart.SetValue(30, 0);
  chart.SetValue(45, 1);
  return chart.Draw(CRect(0, 0, 300, 300), "");
};
const DrawFamily kCircle = [](const ChartRun& r) {
  CCircleGraph chart(nullptr, r.target, "CIRCLE_TEST", r.shared, nullptr, nullptr);
  chart.SetData({"40", "35", "25", "18", "12", "8", "4", "2", "1"});
  return chart.Draw(CRect(0, 0, 500, 360), "");
};
const DrawFamily kFixedText = [](const ChartRun& r) {
  CFixedText chart(nullptr, r.target, "FIXED_TEST", "MESSAGE", r.shared, nullptr, nullptr, DT_CENTER | DT_VCENTER,
                   0);
  return chart.Draw(CRect(0, 0, 300, 120), "");
};
const DrawFamily kSquare = [](const ChartRun& r) {
  CSquareGraph chart(nullptr, r.target, "SQUARE_TEST", r.shared, nullptr, nullptr);
  chart.SetAxes({0, 60, 20, 10}, {0, 16, 8, 2});
  return chart.Draw(CRect(0, 0, 640, 420),
                    r.File("square.txt", "900,,,,,,,,,Level,4\n,\n,1,2,,4\n"
                                         "0,,,,,9500,,,,,,300,,,,0,0,0,450,0,0,0,0,0,,,0\n"));
};

// One key to spoil, with the chart that reads it. A key in COMMON is tested through a family that
// uses it, so section and family are separate fields.
struct KeyCase {
  const char* family;
  const DrawFamily* draw;
  const char* section;
  const char* key;
  // Which of the bad values the chart can still draw as they are (nothing
  // logged): 'z' zero, 'n' negative, 'o' one. Huge and garbage never.
  const char* drawable;
};

// An empty last field means that all five bad values must be refused. "o" for CHARTMAX, for
// example, lets a maximum of 1 through, while 0, -5, the huge number and the garbage must be
// logged.
const KeyCase kKeys[] = {
    {"Bar", &kBar, "BAR_GEOMETRY", "CHARTMAX", "o"},
    {"Bar", &kBar, "BAR_GEOMETRY", "CHARTMIN", "zno"},
    {"Bar", &kBar, "BAR_GEOMETRY", "CHARTINTERVAL", ""},
    {"Bar", &kBar, "BAR_GEOMETRY", "CHARTMAX_BIG", "o"},
    {"Bar", &kBar, "BAR_GEOMETRY", "CHARTINTERVAL_BIG", ""},
    {"Bar", &kBar, "BAR_GEOMETRY", "TITLESIZE", ""},
    {"Bar", &kBar, "BAR_GEOMETRY", "IS_PRINTTARGET", "zo"},
    {"Bar", &kBar, "BAR_GEOMETRY", "TargetTop", "zno"},
    {"Bar", &kBar, "BAR_GEOMETRY", "BARSCOLOR_RGB", ""},
    {"Bar", &kBar, "COMMON", "VALUESIZE", ""},
    {"Bar", &kBar, "COMMON", "VMEASURESIZE", ""},
    {"Bar", &kBar, "COMMON", "DATESIZE", ""},
    {"Bar", &kBar, "COMMON", "COACH", "zo"},
    {"Line", &kLine, "LINE_TEST", "CHARTLINEMAX", "o"},
    {"Line", &kLine, "LINE_TEST", "CHARTLINEMIN", "zno"},
    {"Line", &kLine, "LINE_TEST", "CHARTLINEINTERVAL", "o"},  // 100 lines of 0 to 100
    {"Line", &kLine, "LINE_TEST", "VLineAXSSIZE", ""},
    {"Line", &kLine, "LINE_TEST", "LINESCOLOR0_RGB", ""},
    {"Bmi", &kBmi, "SOLEN_BMI", "MIN", "zno"},
    {"Bmi", &kBmi, "SOLEN_BMI", "MAX", "zno"},
    {"Bmi", &kBmi, "SOLEN_BMI", "CLASSMAXVALUE2", "zno"},
    {"Bmi", &kBmi, "SOLEN_BMI", "CLASSCOLOR2_RGB", ""},
    {"Circadian", &kCircadian, "CIRCADIAN", "VIGOROUSCOLOR_RGB", ""},
    {"Circadian", &kCircadian, "COMMON", "LANG", "zo"},
    {"Circadian", &kCircadian, "COMMON", "CHARSET", "zo"},
    {"Framed", &kFramed, "FRAME_TEST", "GRAPH_VERTICAL_DIVIDE_L", "zo"},
    {"Framed", &kFramed, "FRAME_TEST", "GRAPH_HORIZONTAL_DIVIDE", "zo"},
    {"Framed", &kFramed, "FRAME_TEST", "GRAPH_VERTICAL_MAX_L", "zno"},
    {"Framed", &kFramed, "FRAME_TEST", "TITLE_FONT", ""},
    {"Framed", &kFramed, "FRAME_TEST", "TITLE_OFFSET_R", "zno"},
    {"Framed", &kFramed, "FRAME_TEST", "BASE_BORDER_WIDTH", "zo"},
    {"Framed", &kFramed, "FRAME_TEST", "VERTICAL_SCALE_WIDTH_L", "zo"},
    {"Framed", &kFramed, "FRAME_TEST", "GRAPH_OFFSET_LT", ""},
    {"Framed", &kFramed, "FRAME_TEST", "GRAPH_BK_RGB", ""},
    {"Pie", &kPie, "PIE_TEST", "GRAPH_VALUE_FONT", ""},
    {"Circle", &kCircle, "CIRCLE_TEST", "LIGHTCOLOR_RGB", ""},
    {"FixedText", &kFixedText, "FIXED_TEST", "MESSAGE_FONT", ""},
    {"Square", &kSquare, "SQUARE_TEST", "VAXSSIZE", ""},
    {"Square", &kSquare, "SQUARE_TEST", "HAXSSTEPS_PER_UNIT", "o"},
};

// The mark '-' occurs in no row's drawable field, so values that carry it are expected to be
// refused for every key.
struct BadValue {
  const char* name;
  const char* text;
  char drawableMark;  // the mark in KeyCase::drawable that lets it through
};
const BadValue kBadValues[] = {
    {"Huge", "99999999999", '-'}, {"Zero", "0", 'z'},     {"Negative", "-5", 'n'},
    {"One", "1", 'o'},            {"Garbage", "x9", '-'},
};

// Points into the two constant tables, which live as long as the program, so gtest can copy cases
// freely.
struct Case {
  const KeyCase* key;
  const BadValue* value;
};

// Every key with every bad value: a new row in kKeys adds five tests.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const KeyCase& k : kKeys)
    for (const BadValue& v : kBadValues) cases.push_back({&k, &v});
  return cases;
}

// Holds nothing; each test makes its own tree, so settings and log do not carry over from one case
// to another.
class OutOfRangeChartSetting : public ::testing::TestWithParam<Case> {};

TEST_P(OutOfRangeChartSetting, DrawsWithBoundedWorkAndLogsTheKey) {
  const KeyCase& k = *GetParam().key;
  const BadValue& v = *GetParam().value;
  vt::test::TempTree tree;
  const std::string shipped = ShippedLook();
  // The shipped look stays unspoiled here for the whole test, as the source of replacement values;
  // only the copy in conf is changed.
  tree.Write("app/defaults/graph.cnf", shipped);
  // Drawing calls with the shipped look, then with the bad value: a scale
  // of one line per step (CHARTINTERVAL=1 of 10000) would make tens of
  // thousands more; 100 scale lines or 60 divisions stay below the bound.
  auto drawingCalls = [&] {
    // A new recorder for each call, so the second count does not include the first.
    auto rec = std::make_shared<Recorder>();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // 703 high instead of kHeight because the circadian chart draws into a rectangle of that
    // height.
    HDC target = CreateRecordingDC(kWidth, 703, rec);
    HDC shared = CreateImageDC(&image);
    // The chart lives only inside this call, so it is destroyed before the contexts it draws on
    // are deleted. A spoiled setting must not make Draw fail either: 0 is expected both times.
    EXPECT_EQ((*k.draw)(ChartRun{tree, target, shared}), 0);
    DeleteDC(target);
    DeleteDC(shared);
    return rec->Records().size();
  };
  tree.Write("conf/graph.cnf", shipped);
  // Counted first, with the sound settings, as the measure for the second run.
  const std::size_t sound = drawingCalls();
  tree.Write("conf/graph.cnf", WithKey(shipped, k.section, k.key, v.text));
  // The fixed 1500 leaves room for charts with few calls, where doubling alone would be too tight.
  // With 400 sound calls, up to 2300 are allowed.
  EXPECT_LE(drawingCalls(), 2 * sound + 1500) << "drawing calls (" << sound << " with the shipped look)";

  const std::string log = LogText(tree);
  // The space at the end closes the value: "CHARTMAX=1 " is not found in a message about
  // CHARTMAX=10.
  const std::string line = std::string("graph.cnf: [") + k.section + "] " + k.key + "=" + v.text + " ";
  const bool drawable = std::string(k.drawable).find(v.drawableMark) != std::string::npos;
  // Checks both directions: a refused value must be logged, and a value the chart can draw must
  // not be.
  EXPECT_EQ(log.find(line) != std::string::npos, !drawable) << line << "\n" << log;
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, OutOfRangeChartSetting, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // gtest takes only letters, digits and underscores in a test name, and
                           // each name must be unique, hence family, section, key and value
                           // together.
                           std::string key = info.param.key->key;
                           for (char& c : key)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           // The section is part of the name because one family is tested with
                           // keys of its own section and of COMMON.
                           return std::string(info.param.key->family) + "_" + info.param.key->section + "_" + key +
                                  "_" + info.param.value->name;
                         });

// What stands for a refused value: the shipped one when it fits, else for a
// scale interval the finest that draws at most kMaxScaleLines lines, else the
// caller's default.
TEST(ChartSettingRanges, RefusedValuesAreReplacedByTheShippedOnes) {
  vt::test::TempTree tree;
  tree.Write("app/defaults/graph.cnf", "[S]\nCHARTMIN=0\nCHARTMAX=15000\nCHARTINTERVAL=3000\nTITLESIZE=14\n"
                                       "BAR_RGB=1,2,3\nAT=5,6\n");
  // In S every spoiled key has a shipped value to fall back on. T has no shipped section, so its
  // values must come from the calculation or from the caller.
  tree.Write("conf/graph.cnf", "[S]\nCHARTMIN=0\nCHARTMAX=99999999999\nCHARTINTERVAL=1\nTITLESIZE=900\n"
                               "BAR_RGB=300,0,0\nAT=5,99999\n"
                               "[T]\nCHARTMIN=0\nCHARTMAX=12000\nCHARTINTERVAL=10\nTITLESIZE=-3\n");
  const CIniReader ini("..\\conf\\graph.cnf");
  const SectionReader s(ini, "", "S");
  EXPECT_EQ(s.Number("CHARTMAX"), 15000);
  // An interval of 1 over 0 to 15000 would need 15000 steps; the shipped 3000 needs 5.
  EXPECT_EQ(s.Number("CHARTINTERVAL"), 3000);
  EXPECT_EQ(s.Number("TITLESIZE", 12), 14);
  // One part above 255 refuses the whole colour, not just that part.
  EXPECT_EQ(s.Colour("BAR_RGB"), RGB(1, 2, 3));
  // Both looks have x = 5, so y is the half that shows the replacement.
  EXPECT_EQ(s.Point("AT").y, 6);
  const SectionReader t = s.Section("T");
  // 10 would give 1200 steps, over the limit of 100; 12000 / 100 = 120 is the finest interval that
  // keeps to it.
  EXPECT_EQ(t.Number("CHARTINTERVAL"), 120) << "12000 in at most 100 steps";
  EXPECT_EQ(t.Number("TITLESIZE", 12), 12) << "no shipped value: the caller's default";
  const std::string log = LogText(tree);
  for (const char* expected :
       {"graph.cnf: [S] CHARTMAX=99999999999 outside 1..10000000; shipped value 15000 used",
        "graph.cnf: [S] CHARTINTERVAL=1 over 100 scale lines; shipped value 3000 used",
        "graph.cnf: [S] TITLESIZE=900 outside 6..72; shipped value 14 used",
        "graph.cnf: [S] BAR_RGB=300,0,0 not a colour r,g,b (0..255); shipped value 1,2,3 used",
        "graph.cnf: [S] AT=5,99999 not a position x,y (-4000..4000); shipped value 5,6 used",
        "graph.cnf: [T] CHARTINTERVAL=10 over 100 scale lines; 120 used",
        "graph.cnf: [T] TITLESIZE=-3 outside 6..72; 12 used"})
    EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
}

// A maximum that comes from a data file, not the settings, still draws at
// most kMaxScaleLines scale lines.
TEST(ChartSettingRanges, AScaleFromTheDataFileDrawsABoundedNumberOfLines) {
  vt::test::TempTree tree;
  tree.Write("conf/graph.cnf", ShippedLook());
  // The eighth field of the second line is the maximum. 2000000000 still fits a 32-bit int, whose
  // limit is 2147483647.
  tree.Write("temp/steps.txt", "200\n20240513,20240513,,,,,,2000000000,,1\n0,20240513,,,6900\n");
  auto rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(kWidth, kHeight, rec);
  // The target also serves as the shared context, so drawing on either one is recorded.
  CStepGraph chart(nullptr, target, "LINE_TEST", target, nullptr, target);
  // With the line series off, only the step scale is left to count.
  chart.SetLineOn(0);
  ASSERT_EQ(chart.Draw(CRect(0, 0, kWidth, kHeight), (tree.Root() / "temp/steps.txt").string()), 0);
  // The file's maximum is kept as it is, although a setting of that size would be refused; only
  // the number of lines is limited.
  EXPECT_EQ(chart.ScaleMax(), 2000000000);
  const CRect c = chart.CanvasRect();
  int gridLines = 0;
  // A scale line is level and runs exactly from the left to the right edge of the canvas; shorter
  // strokes are not counted.
  for (const Record& r : rec->Find("LineTo"))
    if (r.args[0] == c.left && r.args[2] == c.right && r.args[1] == r.args[3]) ++gridLines;
  // Without a lower bound, a chart that drew no scale at all would pass.
  EXPECT_GE(gridLines, 2);
  EXPECT_LE(gridLines, kMaxScaleLines + 3) << "the scale's lines and the canvas frame";
  DeleteDC(target);
}

}  // namespace
