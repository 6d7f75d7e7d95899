// The date labels of the week and period charts in the shipped looks of both
// languages, drawn on the recording back end from very narrow to wide,
// with the work area of a small and of a large screen: no two labels touch
// and none runs past the picture.
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "CSolenDataView.h"
#include "CSolenExerciseGraph.h"
#include "CSolenStepGraph.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

using namespace gdi;

namespace {

struct Drawn {
  std::string text;
  RECT rect;  // union of its drawn lines
};

// Every date label drawn ("mm/dd(weekday)", alone or as a period), with
// the rectangle its lines cover.
std::vector<Drawn> DateLabels(const Recorder& rec) {
  static const std::regex kDate(R"(\s*\d\d/\d\d\([^)]+\)(\s*\S{1,3}\s*\d\d/\d\d\([^)]+\))?)");
  std::vector<Drawn> out;
  const std::vector<Record>& all = rec.Records();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Record& r = all[i];
    if (r.op != "DrawText" || (r.format & DT_CALCRECT)) continue;
    std::string joined = r.text;
    std::erase(joined, '\n');
    if (!std::regex_match(joined, kDate)) continue;
    Drawn d{r.text, {0, 0, 0, 0}};
    bool first = true;
    for (std::size_t j = i + 1; j < all.size() && all[j].op == "DrawTextLine"; ++j) {
      const std::vector<int>& a = all[j].args;  // x, y, width, height
      const RECT line{a[0], a[1], a[0] + a[2], a[1] + a[3]};
      if (first) d.rect = line;
      d.rect = {std::min(d.rect.left, line.left), std::min(d.rect.top, line.top), std::max(d.rect.right, line.right),
                std::max(d.rect.bottom, line.bottom)};
      first = false;
    }
    if (!first) out.push_back(d);
  }
  return out;
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::unique_ptr<CGraph> ChartOf(int type, HDC target) {
  if (type / 100 == 1) return std::make_unique<CSolenDataView>(nullptr, target, "SOLEN_DATAVIEW", nullptr, nullptr, nullptr);
  if (type / 100 == 9)
    return std::make_unique<CSolenExerciseGraph>(nullptr, target, "SOLEN_EXERCISE", nullptr, nullptr, nullptr);
  return std::make_unique<CSolenStepGraph>(nullptr, target, "SOLEN_STEP", nullptr, nullptr, nullptr);
}

struct ScopedWorkArea {
  explicit ScopedWorkArea(int width) {
    const RECT area{0, 0, width, width * 3 / 4};
    SetWorkAreaOverride(&area);
  }
  ~ScopedWorkArea() { SetWorkAreaOverride(nullptr); }
};

}  // namespace

TEST(DateRow, LabelsStandApartInsideThePictureAtEveryWidth) {
  const std::filesystem::path golden = vt::test::SourceDir() / "chartfront/tests/data/golden";
  for (const char* look : {"graph.cnf", "graph_en.cnf"}) {
    for (int screen : {800, 1280}) {
      for (int width : {320, 640, 1280}) {
        for (int type : {101, 102, 200, 201, 202, 901, 902}) {
          if (width < 640 && type / 100 == 1) continue;  // the table wants a window's room
          SCOPED_TRACE(std::string(look) + " screen " + std::to_string(screen) + " width " + std::to_string(width) +
                       " type " + std::to_string(type));
          vt::test::TempTree tree;
          tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf" / look));
          ScopedWorkArea area(screen);
          const int height = width * (type / 100 == 1 ? 2 : 5) / (type / 100 == 1 ? 3 : 8);
          auto rec = std::make_shared<Recorder>();
          HDC target = CreateRecordingDC(width, height, rec);
          {
            std::unique_ptr<CGraph> chart = ChartOf(type, target);
            chart->SetDirectOutput(1);
            const std::string file = (golden / ("type" + std::to_string(type) + ".txt")).string();
            ASSERT_EQ(chart->Draw(CRect(0, 0, width, height), file), 0);
          }
          DeleteDC(target);
          const std::vector<Drawn> labels = DateLabels(*rec);
          // Every label where there is room; at the least every other one.
          const std::size_t days = type % 100 == 0 ? 7 : type % 100 == 1 ? 5 : 6;
          EXPECT_GE(labels.size(), width < 640 ? (days + 1) / 2 : days);
          for (std::size_t i = 0; i < labels.size(); ++i) {
            const RECT& r = labels[i].rect;
            EXPECT_TRUE(r.left >= 0 && r.right <= width && r.bottom <= height) << labels[i].text;
            for (std::size_t j = i + 1; j < labels.size(); ++j)
              EXPECT_FALSE(Overlap(r, labels[j].rect)) << labels[i].text << " | " << labels[j].text;
          }
        }
      }
    }
  }
}
