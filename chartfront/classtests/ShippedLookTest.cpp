// Every number of the shipped looks lies in the range its chart can draw:
// building every chart kind from them refuses no value.
#include <gtest/gtest.h>

#include "CWeeklyCircadian.h"
#include "MarluneChartKinds.h"
#include "TempTree.h"
#include "gdi/Recorder.h"

TEST(ShippedLook, EveryChartKindReadsItsSettingsWithoutARefusedValue) {
  for (const char* look : {"graph.cnf", "graph_en.cnf"}) {
    SCOPED_TRACE(look);
    vt::test::TempTree tree;
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf" / look));
    tree.Write("app/defaults/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf" / look));
    gdi::HDC dc = gdi::CreateRecordingDC(640, 400, std::make_shared<gdi::Recorder>());
    for (const ChartKind& kind : ChartKinds()) {
      auto chart = kind.Make(nullptr, dc, nullptr, nullptr, nullptr);
      chart->ReadIniFile(kGraphIniPath);
    }
    CWeeklyCircadian week(nullptr, dc, kWeekChartSection, nullptr, nullptr, nullptr);
    gdi::DeleteDC(dc);
    const std::string log = tree.Read("log/graph.log");
    for (const char* refused : {" outside ", " not a ", " scale lines;", " missing"})
      EXPECT_EQ(log.find(refused), std::string::npos) << log;
  }
}
