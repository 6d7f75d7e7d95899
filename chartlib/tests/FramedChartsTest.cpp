// The framed chart family (frame, plot, pie, fixed text), the class pie and
// the quadrant chart: layout rules checked through the recording back end,
// settings read from a small section each, and one reference picture per class.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>

#include "CCircleGraph.h"
#include "CCircleGraphBase.h"
#include "CFixedText.h"
#include "CGraphBase.h"
#include "CPlotGraph.h"
#include "CSquareGraph.h"
#include "NumberFormat.h"
#include "ReferencePicture.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

// An installed tree whose graph.cnf holds the test look and the framed
// chart sections.
struct FramedTree {
  vt::test::TempTree tree;
  FramedTree() {
    const auto data = vt::test::SourceDir() / "chartlib/tests/data";
    // Both texts go into one graph.cnf, because a chart takes its look and its own section from
    // the same settings file. The tree has to exist before a chart reads them.
    tree.Write("conf/graph.cnf", vt::test::ReadFile(data / "graph.cnf") + vt::test::ReadFile(data / "framed.cnf"));
  }
  // Reads the file afresh at each call, so a test calls it after the step whose line it expects.
  std::string Log() const { return tree.Read("log/graph.log"); }
};

// A recording target and a shared picture of the same size.
struct Recording {
  // Members are initialised in the order of declaration: the recorder has to exist before target
  // is made with it, and shared before mem can draw on it.
  std::shared_ptr<Recorder> rec = std::make_shared<Recorder>();
  HDC target;
  QImage shared;
  HDC mem;
  Recording(int w, int h) : target(CreateRecordingDC(w, h, rec)), shared(w, h, QImage::Format_RGB32) {
    shared.fill(Qt::white);
    mem = CreateImageDC(&shared);
  }
  // The body runs before the members are destroyed, so mem is deleted while its picture still
  // exists. Charts are declared after the Recording and therefore go first, while both contexts
  // are still valid.
  ~Recording() {
    DeleteDC(target);
    DeleteDC(mem);
  }
  // Gives the texts in drawing order. Calls with DT_CALCRECT only measure; counting them would let
  // a text pass as drawn when it was merely measured.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const Record& r : rec->Records())
      if (!r.text.empty() && !(r.format & DT_CALCRECT)) out.push_back(r.text);
    return out;
  }
  // Compares whole texts, so a drawn "100" does not pass for "0". This matters for the scale
  // values, many of which end in the same digits.
  bool Drew(const std::string& text) const {
    const auto t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
};

// A picture target for the reference pictures.
struct Picture {
  // The charts compose their drawing in shared, and that is the picture the reference tests
  // compare; image only backs the target context.
  QImage image;
  HDC target;
  QImage shared;
  HDC mem;
  Picture(int w, int h) : image(w, h, QImage::Format_RGB32), shared(w, h, QImage::Format_RGB32) {
    image.fill(Qt::white);
    shared.fill(Qt::white);
    target = CreateImageDC(&image);
    mem = CreateImageDC(&shared);
  }
  ~Picture() {
    DeleteDC(target);
    DeleteDC(mem);
  }
};

std::filesystem::path Reference(const std::string& name) {
  return vt::test::SourceDir() / "chartlib/tests/data/ref" / (name + ".png");
}

}  // namespace

TEST(CGraphBase, SettingsNotesScalesAndGrid) {
  FramedTree t;
  Recording r(700, 400);
  CGraphBase g(nullptr, r.target, "FRAME_TEST", r.mem, nullptr, nullptr);
  g.ReadIniFile(kGraphIniPath);
  // NOTE_LABEL3 is missing: the fourth is never read.
  ASSERT_EQ(g.GetNoteLabelCount(), 2);
  // Indexes start at 0, so with two labels index 2 is already past the end and gives an empty
  // text. A colour index out of range gives 0 in the same way.
  EXPECT_EQ(g.GetNoteLabel(1), "Running");
  EXPECT_EQ(g.GetNoteLabel(2), "");
  EXPECT_EQ(g.GetNoteLabelColor(5), 0u);
  EXPECT_EQ(g.GetNoteLabelColor(0), RGB(58, 157, 93));
  EXPECT_EQ(g.IsVScaleL(), 1);  // "True"
  EXPECT_EQ(g.GetvsMaxR().y, 80.0f);
  EXPECT_EQ(g.GetvsMinR().x, 0.0f);

  ASSERT_EQ(g.Draw(CRect(0, 0, 700, 400), ""), 0);
  // Four left divisions: five values for 0, 1/4, 1/2, 3/4 and the whole range.
  for (const char* v : {"0", "25", "50", "75", "100"}) EXPECT_TRUE(r.Drew(v)) << v;
  // The right scale runs from 40 to 80 in two divisions and the horizontal one from 0 to 50 in
  // five. The unit is part of the number format, so it appears in the drawn text.
  for (const char* v : {"40.0 kg", "60.0 kg", "80.0 kg"}) EXPECT_TRUE(r.Drew(v)) << v;
  for (const char* v : {"0 min", "10 min", "50 min"}) EXPECT_TRUE(r.Drew(v)) << v;
  // Left grid (True) draws dotted lines, the right grid ("yes") does not.
  const CRect graph = g.GetGraphRect(CRect(0, 0, 700, 400));
  // Grid lines are told from other lines by their pen, and across from up by equal y values at
  // both ends. The right scale's two divisions would add a fourth line across, so a count of
  // exactly three also shows that the right grid is off.
  int dottedAcross = 0, dottedUp = 0;
  for (const Record& rec : r.rec->Find("LineTo"))
    if (rec.penWidth == 2 && rec.pen == RGB(150, 170, 190)) {
      if (rec.args.size() >= 4 && rec.args[1] == rec.args[3]) ++dottedAcross;
      else ++dottedUp;
    }
  EXPECT_EQ(dottedAcross, 3);  // three inner lines of four left divisions
  EXPECT_EQ(dottedUp, 4);      // four inner lines of five horizontal divisions
  // Two notes share the note rectangle's height.
  const CRect note = g.GetNoteRect(CRect(0, 0, 700, 400));
  EXPECT_TRUE(r.Drew("Walking"));
  EXPECT_FALSE(r.Drew("Never read"));
  EXPECT_EQ(note.Height(), 70);
  EXPECT_GT(graph.Width(), 0);
}

TEST(CGraphBase, RatesClampToTheRange) {
  FramedTree t;
  Recording r(100, 100);
  CGraphBase g(nullptr, r.target, "FRAME_TEST", r.mem, nullptr, nullptr);
  g.ReadIniFile(kGraphIniPath);
  EXPECT_FLOAT_EQ(g.RateY_L(-5), 0);
  EXPECT_FLOAT_EQ(g.RateY_L(500), 1);
  EXPECT_FLOAT_EQ(g.RateY_L(25), 0.25f);
  // The rate is measured from the scale's minimum, not from zero: (50 - 40) / (80 - 40) = 0.25.
  EXPECT_FLOAT_EQ(g.RateY_R(50), 0.25f);
  CGraphBase empty(nullptr, r.target, "NO_SUCH_SECTION", r.mem, nullptr, nullptr);
  empty.ReadIniFile(kGraphIniPath);
  EXPECT_FLOAT_EQ(empty.RateX_L(0), 0);  // 0 over an empty range is not a number: 0
}

TEST(CGraphBase, RectValueTextAndItsLogLine) {
  FramedTree t;
  const auto v = CGraphBase::GetRectValue("1,2,3,4.5");
  EXPECT_EQ(v.left, 1.0f);
  EXPECT_EQ(v.top, 2.0f);
  EXPECT_EQ(v.right, 3.0f);
  EXPECT_EQ(v.bottom, 4.5f);
  // Two numbers are refused as a whole. Had the 1 and the 2 been kept, the sum below would be 3.
  const auto bad = CGraphBase::GetRectValue("1,2");
  EXPECT_EQ(bad.left + bad.top + bad.right + bad.bottom, 0.0f);
  EXPECT_NE(t.Log().find("GetRectValuevalue[1,2] Error."), std::string::npos);
}

TEST(NumberFormat, OnlyOneFloatingConversionIsUsed) {
  // Flags, width, precision and a literal %% are allowed around exactly one floating conversion. A
  // second conversion or the star in "%*f" would make the formatter fetch an argument that was not
  // passed, and %s or %n would treat the number as a pointer. "%lf" is refused too, although
  // printf accepts it for a double.
  struct Case {
    const char* format;
    bool ok;
  } cases[] = {
      {"%.0f", true},  {"%-8.2f kg", true}, {"%5.1f %%", true}, {"%e", true},   {"%g%%", true},
      {"%d", false},   {"%s", false},       {"%n", false},      {"%f %f", false}, {"no number", false},
      {"%", false},    {"%.2", false},      {"%lf", false},     {"%*f", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSingleFloatFormat(c.format), c.ok) << c.format;
  // 70.25 is exactly representable and lies halfway between 70.2 and 70.3; the tie goes to the
  // even digit, hence 70.2. A refused format yields an empty text instead of reaching the
  // formatter.
  EXPECT_EQ(FormatFloat("%.1f kg", 70.25), "70.2 kg");
  EXPECT_EQ(FormatFloat("%s", 1.0), "");
}

TEST(NumberFormat, ARefusedSettingIsLoggedAndReplaced) {
  FramedTree t;
  Recording r(300, 200);
  CGraphBase g(nullptr, r.target, "FRAME_BADFORMAT", r.mem, nullptr, nullptr);
  g.ReadIniFile(kGraphIniPath);
  // The getters return the replacement, not the text in the settings, so drawing never meets the
  // refused format. The log keeps the section, the key and the original text.
  EXPECT_EQ(g.GetVScaleFormatL(), "%.0f");
  EXPECT_EQ(g.GetHScaleFormat(), "%.0f");
  ASSERT_EQ(g.Draw(CRect(0, 0, 300, 200), ""), 0);
  for (const char* v : {"0", "5", "10"}) EXPECT_TRUE(r.Drew(v)) << v;
  const std::string log = t.Log();
  EXPECT_NE(log.find("FRAME_BADFORMAT/VERTICAL_SCALE_FORMAT_L refused [%s%n]"), std::string::npos) << log;
  EXPECT_NE(log.find("FRAME_BADFORMAT/HORIZONTAL_SCALE_FORMAT refused [%d]"), std::string::npos);
}

TEST(CPlotGraph, PointsSitInTheGraphAndArrowsJoinThem) {
  FramedTree t;
  Recording r(400, 300);
  CPlotGraph g(nullptr, r.target, "PLOT_TEST", r.mem, nullptr, nullptr);
  // The short form takes size, colour and connection from the section: 10, red and not connected,
  // as the checks on Plot(0) show.
  g.AddPlot(0, 0);                                        // bottom-left corner
  g.AddPlot(CPlot(500, 50, 20, RGB(0, 0, 200), 1));       // beyond the maximum: on the right edge
  g.AddPlot(CPlot(500, 50, 20, RGB(0, 200, 0), 1));       // same centre: no arrow
  const CPlot first = g.Plot(0);
  EXPECT_EQ(first.Size(), 10);
  EXPECT_EQ(first.Color(), RGB(255, 0, 0));
  EXPECT_EQ(first.IsConnect(), 0);
  // An index past the last point gives a plot of size 0 instead of failing.
  EXPECT_EQ(g.Plot(9).Size(), 0);
  ASSERT_EQ(g.Draw(CRect(0, 0, 400, 300), "", ""), 0);
  const CRect graph = g.GetGraphRect(CRect(0, 0, 400, 300));
  const auto ellipses = r.rec->Find("Ellipse");
  ASSERT_EQ(ellipses.size(), 3u);
  // The size is the diameter: 10 reaches 5 pixels to either side of the centre, 20 reaches 10.
  // Points are not moved inward at the border, so half of this circle lies outside the graph.
  EXPECT_EQ(ellipses[0].args, (std::vector<int>{graph.left - 5, graph.bottom - 5, graph.left + 5, graph.bottom + 5}));
  const int midY = graph.bottom - graph.Height() / 2;
  EXPECT_EQ(ellipses[1].args, (std::vector<int>{graph.right - 10, midY - 10, graph.right + 10, midY + 10}));
  // One arrow (first to second), drawn black and 3 wide, from edge to edge.
  std::vector<Record> arrowLines;
  // The connect flag belongs to the point where the arrow ends: the first point has 0 and the
  // second 1, and still the two are joined. The third also has 1 but adds no line, because its
  // arrow would have no length.
  for (const Record& rec : r.rec->Find("LineTo"))
    if (rec.penWidth == 3) arrowLines.push_back(rec);
  EXPECT_EQ(arrowLines.size(), 1u);  // the shaft: the chart draws its arrows without heads
}

TEST(CCircleGraphBase, SlicesSharesAndTheirRadials) {
  FramedTree t;
  {
    Recording r(10, 10);
    // The slices are read in the constructor, so the count is known without ReadIniFile or Draw.
    CCircleGraphBase two(nullptr, r.target, "PIE_TWO", r.mem, nullptr, nullptr, 0);
    EXPECT_EQ(two.SliceCount(), 2);  // RGB3 missing ends the list
    CCircleGraphBase none(nullptr, r.target, "PIE_NONE", r.mem, nullptr, nullptr, 0);
    EXPECT_EQ(none.SliceCount(), 0);  // black first colour: no slices
  }
  // The circle gets the largest square that fits, centred along the longer side: (200 - 100) / 2 =
  // 50 on the left and on the right.
  EXPECT_EQ(CCircleGraphBase::CircleSquare(CRect(0, 0, 200, 100)), CRect(50, 0, 150, 100));
  EXPECT_EQ(CCircleGraphBase::CircleSquare(CRect(0, 0, 100, 300)), CRect(0, 100, 100, 200));

  // Pie fills counterclockwise from its first radial point to its second. The half runs from the
  // top (100, 0) down the left side to the bottom (100, 200); the quarters follow from there to
  // the right edge and back to the top, so a slice starts where the one before it ended.
  struct Case {
    float minimumShare;
    std::vector<std::vector<int>> pies;  // the radial points of each pie drawn, last slice first
  } cases[] = {
      // Quarter, quarter, half: the half (last slice) starts at the top.
      {0.0f, {{100, 0, 100, 200}, {100, 200, 200, 100}, {200, 100, 100, 0}}},
      {0.3f, {{100, 0, 100, 200}}},
  };
  for (const Case& c : cases) {
    Recording r(200, 200);
    CCircleGraphBase pie(nullptr, r.target, "PIE_TEST", r.mem, nullptr, nullptr, c.minimumShare);
    // The value comes first and the slice index second. The shares are 0.25, 0.25 and 0.5, so a
    // minimum of 0.3 leaves only the last slice.
    pie.SetValue(1, 0);
    pie.SetValue(1, 1);
    pie.SetValue(2, 2);
    ASSERT_EQ(pie.Draw(CRect(0, 0, 200, 200), ""), 0);
    const auto pies = r.rec->Find("Pie");
    ASSERT_EQ(pies.size(), c.pies.size()) << c.minimumShare;
    for (std::size_t i = 0; i < pies.size(); ++i) {
      // The first four arguments are the circle's bounding box, the other four the two radial
      // points. They come from sines and cosines, hence the tolerance of one pixel.
      const std::vector<int> radial(pies[i].args.begin() + 4, pies[i].args.end());
      for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(radial[k], c.pies[i][k], 1) << c.minimumShare << " pie " << i;
    }
    EXPECT_EQ(r.Drew("2min"), true);
    // A slice below the minimum share loses its label together with its pie. Both quarters carry
    // the text "1min", so it vanishes only if neither is labelled.
    EXPECT_EQ(r.Drew("1min"), c.minimumShare == 0.0f);
  }
}

TEST(CFixedText, AlignmentFollowsTheFlags) {
  FramedTree t;
  for (UINT flags : {DT_BOTTOM | DT_CENTER, DT_CENTER}) {
    Recording r(300, 200);
    // The text is looked up under the key MESSAGE in the section; the last two arguments are the
    // alignment flags and the margin.
    CFixedText text(nullptr, r.target, "FIXED_TEST", "MESSAGE", r.mem, nullptr, nullptr, flags, 5);
    EXPECT_EQ(text.Text(), "Keep going!");
    ASSERT_EQ(text.Draw(CRect(0, 0, 300, 200), ""), 0);
    // The text may also be recorded when it is measured; only the call that really draws has the
    // final rectangle.
    std::vector<Record> drawn;
    for (const Record& rec : r.rec->FindText("Keep going!"))
      if (rec.op == "DrawText" && !(rec.format & DT_CALCRECT)) drawn.push_back(rec);
    ASSERT_EQ(drawn.size(), 1u);
    const Record& last = drawn.back();
    EXPECT_EQ(last.args[3], 200 - 10 - 5);  // the graph area less the margin
    // DrawText honours DT_BOTTOM only for a single line, so the chart has to move the rectangle's
    // top down itself. Without the flag the top stays at the graph area's 10 plus the margin of 5.
    if (flags & DT_BOTTOM)
      EXPECT_GT(last.args[1], 100);  // raised from the bottom by the text's height
    else
      EXPECT_EQ(last.args[1], 10 + 5);
    EXPECT_EQ(last.textColor, RGB(46, 109, 164));
  }
}

TEST(CCircleGraph, ClassSumsAndPercentagesAddUpToAHundred) {
  double p1 = 33.33, p2 = 33.33, p3 = 33.34;
  // Works in place: the second and third are rounded to one decimal and the first takes what is
  // left, 100 - 33.3 - 33.3 = 33.4. It does so even though the third was the largest.
  CCircleGraph::RoundToHundred(p1, p2, p3);
  EXPECT_DOUBLE_EQ(p1, 100 - 33.3 - 33.3);
  EXPECT_DOUBLE_EQ(p2, 33.3);
  EXPECT_DOUBLE_EQ(p3, 33.3);

  FramedTree t;
  Recording r(500, 300);
  CCircleGraph g(nullptr, r.target, "CIRCLE_TEST", r.mem, nullptr, nullptr);
  // The nine values are minutes per level, and this section's limits give three levels to a class:
  // 10 + 20 + 30 = 60, 5 + 5 + 5 = 15 and 1 + 1 + 1 = 3.
  ASSERT_EQ(g.SetData({"10", "20", "30", "5", "5", "5", "1", "1", "1"}), 0);
  ASSERT_EQ(g.Draw(CRect(0, 0, 500, 300), ""), 0);
  EXPECT_DOUBLE_EQ(g.Sum(0), 60);
  EXPECT_DOUBLE_EQ(g.Sum(1), 15);
  EXPECT_DOUBLE_EQ(g.Sum(2), 3);
  EXPECT_EQ(r.rec->Find("Pie").size(), 3u);
  EXPECT_TRUE(r.Drew(" 60.0 min"));
  EXPECT_TRUE(r.Drew(" Light"));

  // Every minute in one class: the whole circle in that class's colour.
  Recording one(500, 300);
  // A recording of its own keeps the three pies of the first chart out of the counts below.
  CCircleGraph all(nullptr, one.target, "CIRCLE_TEST", one.mem, nullptr, nullptr);
  all.SetData({"0", "0", "0", "0", "0", "0", "4", "0", "0"});
  ASSERT_EQ(all.Draw(CRect(0, 0, 500, 300), ""), 0);
  const auto ellipses = one.rec->Find("Ellipse");
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].brush, RGB(200, 60, 60));
  EXPECT_TRUE(one.rec->Find("Pie").empty());
}

TEST(CSquareGraph, PercentBoxTexts) {
  // Rounded singly, three equal counts give 3 * 33.3 = 99.9, and the missing 0.1 goes to the first
  // box. With 1 and 2 the texts 33.3 and 66.7 already make 100, so the first box stays at 0.0.
  // Empty boxes still get a text, and a trailing space is part of it.
  struct Case {
    int counts[4];
    const char* texts[4];
  } cases[] = {
      {{1, 1, 1, 0}, {"33.4% ", "33.3% ", "33.3% ", "0.0% "}},
      {{0, 1, 2, 0}, {"0.0% ", "33.3% ", "66.7% ", "0.0% "}},
      {{1, 0, 0, 0}, {"100.0% ", "0.0% ", "0.0% ", "0.0% "}},
  };
  for (const Case& c : cases) {
    std::string out[4];
    CSquareGraph::PercentTexts(c.counts, out);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], c.texts[i]) << i;
  }
}

TEST(CSquareGraph, ReaderLevelMinutesAndTheCaptionsLevel) {
  FramedTree t;
  // Line-1 field 9 empty: level and caption from line 2 (fields 21 and 20).
  auto file = [&](int level) {
    // Twenty commas leave fields 0 to 19 empty, which puts "Heading" in field 20 and the level in
    // field 21.
    std::string line2(20, ',');
    line2 += "Heading," + std::to_string(level);
    std::string day = "0,,,,,8000,,,,,,300,,,,";  // fields 0..14
    // Fields 15 to 23 hold the epochs of levels 1 to 9, so level 4 starts at field 18. The
    // negative count is taken as 0: (30 + 15) / 15 = 3.0, while adding -5 would give 2.7.
    for (int v : {0, 0, 0, 30, -5, 15, 0, 0, 0}) day += std::to_string(v) + ",";  // fields 15..23
    day += ",,0";
    // The same file is rewritten at each call, so its result has to be used before the next call
    // changes the level.
    t.tree.Write("temp/square.txt", "900,,,,,,,,,,\n" + line2 + "\n,1,2,,4\n" + day + "\n");
    return (t.tree.Root() / "temp/square.txt").string();
  };
  Recording r(600, 400);
  CSquareGraph g(nullptr, r.target, "SQUARE_TEST", r.mem, nullptr, nullptr);
  ASSERT_EQ(g.ReadDataFile(file(4)), 0);
  EXPECT_EQ(g.MinimumLevel(), 4);
  EXPECT_EQ(g.HeadingCaption(), "Heading");
  ASSERT_EQ(g.LevelMinutes().size(), 1u);
  EXPECT_EQ(g.LevelMinutes()[0], "3.0");  // 30 + 15 of fields 18..23, over 15
  EXPECT_EQ(g.Steps()[0], "8000");
  EXPECT_EQ(g.ReadDataFile("/no/such/file"), 101);

  ASSERT_EQ(g.Draw(CRect(0, 0, 600, 400), file(4)), 0);
  EXPECT_EQ(g.VerticalCaption(), "Minutes at level 4");
  ASSERT_EQ(g.Draw(CRect(0, 0, 600, 400), file(5)), 0);
  EXPECT_EQ(g.VerticalCaption(), "Minutes at level 4");  // the first draw's level stays
  // The split follows the axes; points outside the square are refused.
  const CRect sq = g.SquareRect();
  // The left and top edges belong to the square, so its corner is accepted; one pixel past the
  // right edge is not.
  EXPECT_EQ(g.DrawPoint(sq.left, sq.top, "x"), 0);
  EXPECT_EQ(g.DrawPoint(sq.right + 1, sq.top, "x"), -1);
}

TEST(FramedCharts, ReferencePictures) {
  FramedTree t;
  {
    Picture p(700, 400);
    CGraphBase g(nullptr, p.target, "FRAME_TEST", p.mem, nullptr, nullptr);
    // The plain frame is given its settings explicitly before drawing; the charts derived for a
    // purpose below are drawn without this call.
    g.ReadIniFile(kGraphIniPath);
    ASSERT_EQ(g.Draw(CRect(0, 0, 700, 400), ""), 0);
    vt::test::ExpectMatchesReference(p.shared, Reference("frame"));
  }
  {
    Picture p(400, 300);
    CPlotGraph g(nullptr, p.target, "PLOT_TEST", p.mem, nullptr, nullptr);
    // The second and third points carry the connect flag, which gives two arrows in a chain. The
    // last point takes the section's defaults and stays unconnected.
    g.AddPlot(CPlot(10, 20, 14, RGB(46, 109, 164), 0));
    g.AddPlot(CPlot(40, 55, 14, RGB(58, 157, 93), 1));
    g.AddPlot(CPlot(75, 40, 20, RGB(242, 140, 40), 1));
    g.AddPlot(90, 90);
    ASSERT_EQ(g.Draw(CRect(0, 0, 400, 300), "", ""), 0);
    vt::test::ExpectMatchesReference(p.shared, Reference("plot"));
  }
  {
    Picture p(300, 300);
    CCircleGraphBase g(nullptr, p.target, "PIE_TEST", p.mem, nullptr, nullptr, 0);
    // The values need not add up to 100: the shares are taken from their total of 165, so 90 fills
    // a little more than half the circle.
    g.SetValue(30, 0);
    g.SetValue(45, 1);
    g.SetValue(90, 2);
    ASSERT_EQ(g.Draw(CRect(0, 0, 300, 300), ""), 0);
    vt::test::ExpectMatchesReference(p.shared, Reference("pie"));
  }
  {
    Picture p(300, 120);
    CFixedText g(nullptr, p.target, "FIXED_TEST", "MESSAGE", p.mem, nullptr, nullptr, DT_CENTER | DT_VCENTER, 0);
    ASSERT_EQ(g.Draw(CRect(0, 0, 300, 120), ""), 0);
    vt::test::ExpectMatchesReference(p.shared, Reference("fixedtext"));
  }
  {
    Picture p(500, 360);
    CCircleGraph g(nullptr, p.target, "CIRCLE_TEST", p.mem, nullptr, nullptr);
    // The classes add up to 100, 38 and 7 minutes, so all three slices are present.
    g.SetData({"40", "35", "25", "18", "12", "8", "4", "2", "1"});
    ASSERT_EQ(g.Draw(CRect(0, 0, 500, 360), ""), 0);
    vt::test::ExpectMatchesReference(p.shared, Reference("circle"));
  }
  {
    Picture p(640, 420);
    CSquareGraph g(nullptr, p.target, "SQUARE_TEST", p.mem, nullptr, nullptr);
    g.SetAxes({0, 60, 20, 10}, {0, 16, 8, 2});
    // Ten days of steps and epochs at levels 4 to 6 (minutes = epochs / 15).
    std::string file = "900,,,,,,,,,Level,4\n,\n,1,2,,4\n";
    // Here the caption and the level 4 stand in fields 9 and 10 of the first line, so the second
    // can stay empty. The steps go to field 5 and the epochs to field 18, the first one counted at
    // level 4: 450 epochs become 30 minutes.
    const int days[][2] = {{9500, 450}, {12000, 600}, {4000, 120}, {6500, 330}, {10400, 150},
                           {3000, 60},  {8800, 390},  {7600, 90},  {11200, 500}, {5200, 240}};
    for (const auto& d : days)
      file += "0,,,,," + std::to_string(d[0]) + ",,,,,,300,,,,0,0,0," + std::to_string(d[1]) + ",0,0,0,0,0,,,0\n";
    t.tree.Write("temp/square.txt", file);
    ASSERT_EQ(g.Draw(CRect(0, 0, 640, 420), (t.tree.Root() / "temp/square.txt").string()), 0);
    // The counts are filled by Draw. Their sum shows that the ten days were all placed, with none
    // dropped or counted in two quadrants.
    const int* counts = g.QuadrantCounts();
    EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], 10);
    vt::test::ExpectMatchesReference(p.shared, Reference("square"));
  }
}
