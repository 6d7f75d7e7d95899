// The step chart with its line series switched on (a section that gives the
// line its scale, colour and label): the dots and joins of the line, its
// right-hand scale and axis label, and the step chart's own reader; on the
// recording back end and as a reference picture.
#include <gtest/gtest.h>

#include <QImage>

#include "AxisLabelPlace.h"
#include "CLineGraph.h"
#include "ImagePage.h"
#include "ReferencePicture.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

constexpr int kWidth = 686, kHeight = 375;
constexpr COLORREF kLine = RGB(200, 0, 160);

// Steps in bars with a weight line beside them: the line's scale 60 to 64 kg.
constexpr const char* kLineSection =
    "\n[STEP_WITH_WEIGHT]\nTITLELABEL=Steps and weight\nTITLESIZE=12\nTITLECOLOR_RGB=120,0,120\n"
    "BARSCOLOR_RGB=0,0,255\nBARSCOLOR2_RGB=255,128,0\nVAXSLABEL=steps\nVLINEAXSLABEL=Weight (kg)\n"
    "LINESCOLOR0_RGB=200,0,160\nCHARTLINEMIN=60\nCHARTLINEMAX=64\nCHARTLINEINTERVAL=1\n"
    "CHARTLINEMAX_BIG=80\nCHARTLINEINTERVAL_BIG=5\nIS_PRINTAVERAGE=1\nAVERAGELABEL=Average\n"
    "AVERAGECOLOR_RGB=0,200,0\n";

// A week of one person: day 2 without data (status 2, so no bar and no dot),
// the weight falling slowly as the steps rise.
constexpr const char* kStepFile =
    "200\n20240513,20240519,,,,,,12000,,8483\n"
    "0,20240513,,,6900\n0,20240514,,,7400\n2,20240515,,,0\n0,20240516,,,8200\n"
    "0,20240517,,,8800\n0,20240518,,,9500\n0,20240519,,,10100\n";
const CStringArray kWeights = {"62.8", "62.6", "", "62.3", "62.1", "61.8", "61.6"};

struct StepChart {
  vt::test::TempTree tree;
  std::string data;
  explicit StepChart(const std::string& file = kStepFile) {
    tree.Write("conf/graph.cnf",
               vt::test::ReadFile(vt::test::SourceDir() / "chartlib/tests/data/graph.cnf") + kLineSection);
    tree.Write("temp/steps.txt", file);
    data = (tree.Root() / "temp/steps.txt").string();
  }
  std::unique_ptr<CStepGraph> Make(HDC target, HDC shared) const {
    auto chart = std::make_unique<CStepGraph>(nullptr, target, "STEP_WITH_WEIGHT", shared, nullptr, shared);
    chart->LineValues() = kWeights;
    return chart;
  }
};

}  // namespace

TEST(LineAndStepChart, LineDotsJoinsRightScaleAndAxisLabel) {
  StepChart t;
  auto rec = std::make_shared<Recorder>();
  HDC target = CreateRecordingDC(kWidth, kHeight, rec);
  QImage sharedImage(kWidth, kHeight, QImage::Format_RGB32);
  HDC shared = CreateImageDC(&sharedImage);
  {
    auto chart = t.Make(target, shared);
    ASSERT_EQ(chart->Draw(CRect(0, 0, kWidth, kHeight), t.data), 0);
    EXPECT_EQ(chart->ScaleMax(), 12000) << "the step reader takes the maximum from the file";
    EXPECT_EQ(chart->Average(), "8483");  // the six days with data
    const CRect c = chart->CanvasRect();
    EXPECT_EQ(kWidth - c.right, c.left) << "the right margin equals the left one, for the line's scale";

    // Six dots (none on the day without data), each centred in its day's slot.
    std::vector<Record> dots;
    for (const Record& r : rec->Find("Ellipse"))
      if (r.brush == kLine) dots.push_back(r);
    ASSERT_EQ(dots.size(), 6u);
    const int n = 7, w = c.Width();
    const int days[] = {0, 1, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i) {
      const int left = c.left + w / (2 * n) + w * days[i] / n - w / 40;
      EXPECT_EQ((dots[i].args[0] + dots[i].args[2]) / 2, (left + left + w / 20) / 2) << days[i];
    }
    // 62.8 kg on a 60 to 64 scale: 70 % of the canvas height up.
    EXPECT_EQ((dots[0].args[1] + dots[0].args[3]) / 2, c.bottom - static_cast<int>((62.8 - 60) / 4 * c.Height()));
    // Joins only between neighbouring days that both have data: 0-1, 3-4, 4-5, 5-6.
    int joins = 0;
    for (const Record& r : rec->Find("LineTo"))
      if (r.pen == kLine) ++joins;
    EXPECT_EQ(joins, 4);

    // The right-hand scale: 60 .. 64 left-aligned 5 pixels right of the canvas.
    for (int kg = 60; kg <= 64; ++kg) {
      bool found = false;
      for (const Record& r : rec->FindText(std::to_string(kg)))
        if (r.op == "DrawText" && r.args[0] == c.right + 5) found = true;
      EXPECT_TRUE(found) << kg;
    }
    // The line's axis label, turned to read downwards at the right edge.
    const auto label = rec->FindText("Weight (kg)");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].op, "TextOut");
    EXPECT_EQ(label[0].escapement, 2700);
    EXPECT_GT(label[0].args[0], c.right);
    EXPECT_LT(label[0].args[0], kWidth);
  }
  DeleteDC(target);
  DeleteDC(shared);
}

// On a page at the printer's 300 dpi, numbers of five digits on the line's
// scale reach past the margin it was given: the canvas makes room so that
// the line's axis label stays clear of the canvas and of the line's numbers.
// (Without a label on the left, whose room the right margin would mirror.)
TEST(LineAndStepChart, LineAxisLabelKeepsClearOnAPrintedPage) {
  StepChart t;
  std::string look = t.tree.Read("conf/graph.cnf");
  for (const auto& [from, to] : {std::pair{"VAXSLABEL=steps", "VAXSLABEL="},
                                 {"CHARTLINEMIN=60", "CHARTLINEMIN=60000"},
                                 {"CHARTLINEMAX=64", "CHARTLINEMAX=64000"},
                                 {"CHARTLINEINTERVAL=1", "CHARTLINEINTERVAL=1000"}})
    look.replace(look.rfind(from), std::string(from).size(), to);  // in the line's own section, the last
  t.tree.Write("conf/graph.cnf", look);
  HDC page = CreatePaintDeviceDC(std::make_unique<ImagePage>(3000, 1600, 300));
  ASSERT_GT(StartDoc(page, "line"), 0);
  StartPage(page);
  {
    auto chart = t.Make(page, nullptr);
    chart->SetDirectOutput(1);
    ASSERT_EQ(chart->Draw(CRect(150, 100, 2850, 1500), t.data), 0);
    const CRect label = chart->LineAxisLabelRect();
    ASSERT_GT(label.Height(), 0);
    EXPECT_LE(label.right, 2850);
    EXPECT_FALSE(RectsOverlap(label, chart->CanvasRect()));
    ASSERT_EQ(chart->LineScaleNumberRects().size(), 5u);  // 60000 .. 64000
    for (const CRect& n : chart->LineScaleNumberRects()) EXPECT_FALSE(RectsOverlap(label, n)) << n.top;
  }
  EndPage(page);
  EndDoc(page);
  DeleteDC(page);
}

TEST(LineAndStepChart, StepReaderFallsBackOnAMissingMaximumAndCountsItsDays) {
  struct Case {
    const char* name;
    std::string file;
    long result;
    int max;
    bool fallbackLogged;
  };
  const Case cases[] = {
      {"Sound", kStepFile, 0, 12000, false},
      {"NoMaximum", "200\n20240513,20240513,,,,,,,,100\n1,20240513,,,6900\n", 0, 10000, true},
      {"NoDayLine", "200\n20240513,20240513,,,,,,5000,,100\n", 102, 5000, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StepChart t(k.file);
    auto rec = std::make_shared<Recorder>();
    HDC target = CreateRecordingDC(kWidth, kHeight, rec);
    auto chart = t.Make(target, target);
    EXPECT_EQ(chart->ReadDataFile(t.data), k.result);
    EXPECT_EQ(chart->ScaleMax(), k.max);
    EXPECT_EQ(chart->ScaleInterval(), 1000);
    const std::string log = t.tree.Read("log/graph.log");
    EXPECT_NE(log.find("CStepGraph::ReadDataFile"), std::string::npos);
    EXPECT_EQ(log.find("CODE = [340]") != std::string::npos, k.fallbackLogged) << log;
    chart.reset();
    DeleteDC(target);
  }
  StepChart t;
  HDC target = CreateRecordingDC(kWidth, kHeight, std::make_shared<Recorder>());
  EXPECT_EQ(t.Make(target, target)->ReadDataFile((t.tree.Root() / "temp/none.txt").string()), 101);
  DeleteDC(target);
}

TEST(LineAndStepChart, ReferencePicture) {
  StepChart t;
  QImage image(kWidth, kHeight, QImage::Format_RGB32), shared(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  shared.fill(Qt::white);
  HDC target = CreateImageDC(&image), mem = CreateImageDC(&shared);
  {
    auto chart = t.Make(target, mem);
    ASSERT_EQ(chart->Draw(CRect(0, 0, kWidth, kHeight), t.data), 0);
  }
  vt::test::ExpectMatchesReference(shared, vt::test::SourceDir() / "chartlib/tests/data/ref/linestep.png");
  DeleteDC(target);
  DeleteDC(mem);
}
