#pragma once
// The real front-end library, loaded once for the whole test run from the
// staged program folder, inside one installed tree with the executable's
// graph.cnf. (The library keeps its chart objects until the process ends,
// as it does in the program.)
#include <QImage>
#include <memory>
#include <string>

#include "MarluneExports.h"
#include "TempTree.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"

// The look the library loads with, relative to the source tree; each test
// executable defines it.
extern const char* const kFixtureGraphConf;

// The exports as the library declares them (MarluneExports.h).
struct MarluneApi {
  decltype(&::ChartPrepareSolen) prepare = nullptr;
  decltype(&::Marlune) draw = nullptr;
  decltype(&::ChartReMakeSolen) remake = nullptr;
  decltype(&::ChartClickSolen) click = nullptr;
  decltype(&::BalloonSolen) balloon = nullptr;
  decltype(&::ChartFinishSolen) finish = nullptr;
  decltype(&::PrintChartSolen) print = nullptr;
  decltype(&::HardCopySolen) hardCopy = nullptr;
  decltype(&::CreateGraphBMPSolen) bitmap = nullptr;
  decltype(&::CreateBMIGraphSolen) bmiBitmap = nullptr;
};
// One of the two bitmap entry points of MarluneApi.
using BitmapEntry = decltype(MarluneApi::bitmap) MarluneApi::*;

// Loads the library on first use; the tree lives until the process ends.
const MarluneApi& Front();
vt::test::TempTree& Tree();

// A registered window surface of a fixed client size.
class TestWindow {
 public:
  TestWindow(int width, int height);
  ~TestWindow();
  gdi::HWND Handle() const { return wnd_; }
  const QImage& Image() const { return *gdi::SurfaceImage(wnd_); }
  int Invalidations() const { return invalidated_; }

 private:
  int width_, height_;
  int invalidated_ = 0;
  gdi::HWND wnd_;
};

std::string Golden(const std::string& name);  // path of a golden interface file
// A golden chart file rendered by a bitmap entry point (`api.bitmap` or
// `api.bmiBitmap`) for a window of the given size, read back from the
// bitmap file; a null image when the call failed.
QImage BitmapPicture(BitmapEntry entry, const std::string& golden, int width, int height);
// The weight-plan (801, 802) and body-mass-index (700, 701) charts as the
// bitmap files take them, each compared with its reference picture of the
// same name in `referenceDir`.
void ExpectBitmapReferences(const std::filesystem::path& referenceDir);
// A pound-and-mile user's distance chart and evaluation table (the golden
// files imperial600 and imperial100) drawn in a window, each compared with
// its reference picture of the same name in `referenceDir`.
void ExpectImperialReferences(const std::filesystem::path& referenceDir);
std::string ChartLog();                        // text of ..\log\graph.log (NULs dropped)
void ClearChartLog();
