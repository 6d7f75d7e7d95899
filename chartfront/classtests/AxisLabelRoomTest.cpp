// The turned axis labels of every chart that has one, in the shipped looks
// of both languages and every unit they show, drawn on windows of the
// screen and on Letter and A4 pages at the printer's 300 dpi, each in the
// metrics of its own context: no label meets the canvas or a scale number.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "AxisLabelPlace.h"
#include "CBarGraph.h"
#include "CSimulation.h"
#include "CSolenReport.h"
#include "ImagePage.h"
#include "MarluneChartKinds.h"
#include "TempTree.h"
#include "print/PaperCodes.h"

namespace {

// Where a chart is drawn: a window (a screen image) of a size, or the graph
// band of a landscape page of a paper at 300 dpi.
struct Surface {
  const char* name;
  int width, height;
  int paper;  // 0: a window
};
const Surface kSurfaces[] = {{"small window", 320, 200, 0},
                             {"window", 640, 400, 0},
                             {"large window", 1280, 800, 0},
                             {"Letter", 3300, 2550, print::kPaperLetter},
                             {"A4", 3508, 2480, print::kPaperA4}};

// A chart interface file, the chart type it draws and the golden file it
// is a copy of (itself unless named).
struct Chart {
  const char* file;
  int type;
  const char* golden = nullptr;
};
// Each period of every chart with a vertical axis label; the distance in
// kilometres and in miles; the weight plan in kilograms (its weight file
// beside it) and in pounds (written by the test).
const Chart kCharts[] = {{"type200.txt", 200}, {"type201.txt", 201},
                         {"type202.txt", 202}, {"type300.txt", 300},
                         {"type301.txt", 301}, {"type302.txt", 302},
                         {"type400.txt", 400}, {"type401.txt", 401},
                         {"type402.txt", 402}, {"type500.txt", 500},
                         {"type501.txt", 501}, {"type502.txt", 502},
                         {"type600.txt", 600}, {"type601.txt", 601},
                         {"type602.txt", 602}, {"imperial600.txt", 600},
                         {"type900.txt", 900}, {"type901.txt", 901},
                         {"type902.txt", 902}, {"type801.txt", 801},
                         {"type802.txt", 802}, {"pounds801.txt", 801, "type801.txt"}};

// A page in place of the printer: the report's own layout gives the graph
// band under the header block.
struct Page : CSolenReport {
  Page(const Surface& s, const char* headerFile)
      : CSolenReport("", s.paper, 90, nullptr, nullptr, nullptr, "", headerFile, "") {
    m_hPrnDC = gdi::CreatePaintDeviceDC(std::make_unique<ImagePage>(s.width, s.height, 300));
    m_pageRect = CRect(0, 0, s.width, s.height);
    CalcRects();
    DocStart();
    PageStart();
  }
  ~Page() override { PageAndDocEnd(); }
};

void ExpectClear(const CRect& label, const std::vector<CRect>& numbers, const CRect& canvas, const char* what) {
  EXPECT_GT(label.Height(), 0) << what << " label drawn";
  EXPECT_FALSE(RectsOverlap(label, canvas)) << what << " label over the canvas";
  for (const CRect& n : numbers)
    EXPECT_FALSE(RectsOverlap(label, n)) << what << " label (" << label.left << "," << label.top << "," << label.right
                                         << "," << label.bottom << ") over the number at (" << n.left << "," << n.top
                                         << "," << n.right << "," << n.bottom << ")";
}

}  // namespace

TEST(AxisLabelRoom, NoLabelMeetsTheCanvasOrAScaleNumberInAnyLookUnitOrSurface) {
  const std::filesystem::path golden = vt::test::SourceDir() / "chartfront/tests/data/golden";
  for (const char* look : {"graph.cnf", "graph_en.cnf"}) {
    vt::test::TempTree tree;
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf" / look));
    for (const Chart& c : kCharts)
      tree.Write(std::string("temp/") + c.file, vt::test::ReadFile(golden / (c.golden ? c.golden : c.file)));
    tree.Write("temp/type801.txt.sim", vt::test::ReadFile(golden / "type801.txt.sim"));
    tree.Write("temp/type802.txt.sim", vt::test::ReadFile(golden / "type802.txt.sim"));
    // A plan from 160 down to 145 pounds: three-digit weights on the scale.
    tree.Write("temp/pounds801.txt.sim",
               "900\r\n20240422,159.6,20240930,145.5\r\n20240505,159.4,158.3\r\n"
               "20240512,158.7,157.8\r\n20240519,156.8,157.2\r\n20240526,,156.7\r\n");
    tree.Write("temp/HED1.tmp", "Ann,,Lee,,Walkers\r\n\r\n45,Female,5' 7\",137 lbs.\r\n20240513,20240519,6, 1\r\n");
    const std::string header = (tree.Root() / "temp/HED1.tmp").string();
    for (const Surface& s : kSurfaces) {
      // Every chart drawn over the last on one window or page.
      QImage screen(s.width, s.height, QImage::Format_RGB32);
      std::unique_ptr<Page> page = s.paper ? std::make_unique<Page>(s, header.c_str()) : nullptr;
      HDC target = page ? page->GetHDC() : gdi::CreateImageDC(&screen);
      const CRect area = page ? page->GraphRect() : CRect(0, 0, s.width, s.height);
      for (const Chart& c : kCharts) {
        SCOPED_TRACE(std::string(look) + ", " + s.name + ", " + c.file);
        const std::string file = (tree.Root() / "temp" / c.file).string();
        std::unique_ptr<CGraph> chart = ChartKindFor(c.type)->Make(nullptr, target, nullptr, nullptr, nullptr);
        chart->SetDirectOutput(1);
        ASSERT_EQ(chart->Draw(area, file), 0);
        const auto* bars = dynamic_cast<const CBarGraph*>(chart.get());
        ASSERT_NE(bars, nullptr);
        ExpectClear(bars->VAxisLabelRect(), bars->ScaleNumberRects(), bars->CanvasRect(), "vertical axis");
        EXPECT_GE(bars->VAxisLabelRect().left, area.left);
        if (const auto* plan = dynamic_cast<const CSimulation*>(chart.get())) {
          ExpectClear(plan->WeightLabelRect(), plan->WeightNumberRects(), plan->CanvasRect(), "weight");
          EXPECT_LE(plan->WeightLabelRect().right, area.right);
        }
      }
      if (!page) gdi::DeleteDC(target);
    }
  }
}
