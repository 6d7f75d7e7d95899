#include "MarluneLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "MarluneChartKinds.h"
#include "fs/NativePath.h"

namespace {

MarluneLibrary* g_library = nullptr;

// Built when the library is loaded, so the window charts take their look
// from graph.cnf as it stands then; destroyed when it is unloaded.
__attribute__((constructor)) void LoadLibraryState() { g_library = new MarluneLibrary; }
__attribute__((destructor)) void UnloadLibraryState() {
  delete g_library;
  g_library = nullptr;
}

}  // namespace

MarluneLibrary& MarluneLibrary::Get() {
  if (!g_library) g_library = new MarluneLibrary;
  return *g_library;
}

MarluneLibrary::MarluneLibrary() {
  circadian_ = std::make_unique<CWeeklyCircadian>(nullptr, nullptr, kWeekChartSection, nullptr, nullptr, nullptr);
  for (const ChartKind& kind : ChartKinds())
    windowCharts_.push_back(kind.inWindow ? kind.Make(nullptr, nullptr, nullptr, nullptr, nullptr) : nullptr);
}

MarluneLibrary::~MarluneLibrary() {
  while (!windowCharts_.empty()) windowCharts_.pop_back();  // the reverse of the building order
  circadian_.reset();
  FreeSurfaces();
}

CGraph* MarluneLibrary::ChartFor(int chartType) const {
  const ChartKind* kind = ChartKindFor(chartType);
  return kind ? windowCharts_[static_cast<std::size_t>(kind - ChartKinds().data())].get() : nullptr;
}

CBarGraph* MarluneLibrary::BarChartFor(int chartType) const {
  // Clicks and balloons belong to the bar-shaped kinds only: not the data
  // view's table, and the body-mass-index charts have no window object.
  return dynamic_cast<CBarGraph*>(ChartFor(chartType));
}

CWeeklyCircadian* MarluneLibrary::WeekChartFor(int chartType) const {
  return IsWeekChartType(chartType) ? circadian_.get() : nullptr;
}

void MarluneLibrary::FreeSurface(Surface& s) {
  if (!s.bitmap) return;
  gdi::SelectObject(*s.dc, s.displaced);
  gdi::DeleteObject(s.bitmap);
  gdi::DeleteDC(*s.dc);
  s.bitmap = nullptr;
  s.displaced = nullptr;
  *s.dc = nullptr;
}

void MarluneLibrary::MakeSurface(Surface& s, HDC windowDC, int width, int height) {
  s.bitmap = gdi::CreateCompatibleBitmap(windowDC, width, height);
  *s.dc = gdi::CreateCompatibleDC(windowDC);
  s.displaced = gdi::SelectObject(*s.dc, s.bitmap);
}

void MarluneLibrary::ReplaceSurfaces(HDC windowDC, int width, int height) {
  balloonCopyTaken = false;
  // Surfaces of the window's size serve again; ClearPicture blanks GMemDC
  // where no chart covers it.
  if (mem_.bitmap && balloon_.bitmap && width == width_ && height == height_) return;
  FreeSurface(mem_);
  FreeSurface(balloon_);
  MakeSurface(mem_, windowDC, width, height);
  MakeSurface(balloon_, windowDC, width, height);
  width_ = width;
  height_ = height;
}

void MarluneLibrary::ClearPicture() {
  if (!memDC) return;
  const gdi::RECT all{0, 0, width_, height_};
  gdi::HBRUSH black = gdi::CreateSolidBrush(gdi::RGB(0, 0, 0));
  gdi::FillRect(memDC, &all, black);
  gdi::DeleteObject(black);
}

void MarluneLibrary::TakeBalloonCopy() {
  if (balloonCopyTaken || !memDC || !memDCBalloon) return;
  gdi::BitBlt(memDCBalloon, 0, 0, width_, height_, memDC, 0, 0, gdi::SRCCOPY);
  balloonCopyTaken = true;
}

void MarluneLibrary::FreeSurfaces() {
  FreeSurface(mem_);
  FreeSurface(balloon_);
  width_ = height_ = 0;
  memDCCir = nullptr;
}

bool ReadChartType(const std::string& path, int* chartType) {
  std::FILE* f = std::fopen(platform::NativePath(path).c_str(), "r");
  if (!f) return false;
  char line[64] = {};
  if (!std::fgets(line, sizeof line, f)) line[0] = 0;
  std::fclose(f);
  *chartType = static_cast<int>(std::strtol(line, nullptr, 10));
  return true;
}
