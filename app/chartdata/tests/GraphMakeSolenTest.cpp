// The program's bindings of the chart front end, against the real library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "TempTree.h"
#include "chartdata/GraphMakeSolen.h"
#include "dynlib/BoundLibrary.h"
#include "gdi/Surface.h"

using namespace GraphMakeSolen;

TEST(GraphMakeSolen, ChartPeriodAndReuseOfChartFiles) {
  LastChartStartDate = "";
  LastChartEndDate = "";
  EXPECT_EQ(IsChartPeriodChanged("2024/03/01", "2024/03/31"), kTrue);  // nothing asked yet
  LastChartStartDate = "2024/03/01";
  LastChartEndDate = "2024/03/31";
  EXPECT_EQ(IsChartPeriodChanged("2024/03/01", "2024/03/31"), kFalse);
  EXPECT_EQ(IsChartPeriodChanged("2024/03/01", "2024/03/30"), kTrue);
  struct Case {
    bool userEdit;
    int type, lastType;
    const char* end;
    bool valid;
  } cases[] = {
      {false, 201, 201, "2024/03/31", true},
      {false, 5, 5, "2024/03/31", false},  // the one-day chart is always written anew
      {true, 201, 201, "2024/03/31", false},
      {false, 201, 200, "2024/03/31", false},
      {false, 201, 201, "2024/03/30", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChartFilesStillValid(c.userEdit, c.type, c.lastType, "2024/03/01", c.end), c.valid) << c.type;
}

TEST(GraphMakeSolen, MissingLibraryOrEntryIsTheCallersError) {
  // The front end keeps the look it read when it was loaded and may stay
  // loaded for the rest of the process: load it inside an installed tree,
  // as the program does.
  vt::test::TempTree tree;
  setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
  platform::BoundLibrary missing("NoSuchChartLibrary.dll");
  EXPECT_THROW(missing.Entry("Marlune"), std::runtime_error);
  platform::BoundLibrary front("Marlune.dll");
  EXPECT_NE(front.Entry("Marlune"), nullptr);
  EXPECT_THROW(front.Entry("NoSuchEntry"), std::runtime_error);
  front.Unload();  // a bound library stays loaded until it is unloaded
}

TEST(GraphMakeSolen, CallsReachTheLibrary) {
  vt::test::TempTree tree;
  setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
  VtSurfaceCallbacks cb;
  cb.clientSize = [](void*, int* w, int* h) {
    *w = 200;
    *h = 100;
  };
  gdi::VtSurface* wnd = gdi::RegisterSurface(cb);
  EXPECT_EQ(Marlune(wnd, (tree.Root() / "temp/missing.txt").string()), 210);
  EXPECT_EQ(ChartReMakeSolen(wnd), 0);
  EXPECT_EQ(ChartFinishSolen(), 0);
  gdi::UnregisterSurface(wnd);
}
