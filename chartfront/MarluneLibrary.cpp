#include "MarluneLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "CExpenditureGraph.h"
#include "CSolenActivityMinuteGraph.h"
#include "CSolenDataView.h"
#include "CSolenDistanceGraph.h"
#include "CSolenExerciseGraph.h"
#include "CSolenExpenditureGraph.h"
#include "CSolenStepGraph.h"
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
  // Kinds without a window chart object in this build (weight plan
  // charts) draw nothing.
  circadian_ = std::make_unique<CWeeklyCircadian>(nullptr, nullptr, "CIRCADIAN", nullptr, nullptr, nullptr);
  dataView_ = std::make_unique<CSolenDataView>(nullptr, nullptr, "SOLEN_DATAVIEW", nullptr, nullptr, nullptr);
  step_ = std::make_unique<CSolenStepGraph>(nullptr, nullptr, "SOLEN_STEP", nullptr, nullptr, nullptr);
  activityCal_ = std::make_unique<CActivityCalGraph>(nullptr, nullptr, "SOLEN_ACTIVITYCAL", nullptr, nullptr, nullptr);
  expenditure_ =
      std::make_unique<CSolenExpenditureGraph>(nullptr, nullptr, "SOLEN_EXPENDITURE", nullptr, nullptr, nullptr);
  distance_ = std::make_unique<CSolenDistanceGraph>(nullptr, nullptr, "SOLEN_DISTANCE", nullptr, nullptr, nullptr);
  activityMinute_ =
      std::make_unique<CSolenActivityMinuteGraph>(nullptr, nullptr, "SOLEN_ACTIVITYMINUTE", nullptr, nullptr, nullptr);
  exercise_ = std::make_unique<CSolenExerciseGraph>(nullptr, nullptr, "SOLEN_EXERCISE", nullptr, nullptr, nullptr);
}

MarluneLibrary::~MarluneLibrary() {
  exercise_.reset();
  activityMinute_.reset();
  distance_.reset();
  expenditure_.reset();
  activityCal_.reset();
  step_.reset();
  dataView_.reset();
  circadian_.reset();
  FreeSurfaces();
}

CBarGraph* MarluneLibrary::BarChartFor(int chartType) const {
  if (chart::ChartPeriod(chartType) > chart::kSixMonthsBy28Days) return nullptr;
  switch (chart::ChartFamily(chartType)) {
    case chart::kSteps: return step_.get();
    case chart::kActivityCal: return activityCal_.get();
    case chart::kActivityMinutes: return activityMinute_.get();
    case chart::kTotalExpenditure: return expenditure_.get();
    case chart::kDistance: return distance_.get();
    case chart::kExercise: return exercise_.get();
    default: return nullptr;
  }
}

CWeeklyCircadian* MarluneLibrary::WeekChartFor(int chartType) const {
  return chartType == chart::kOneDayActivity ? circadian_.get() : nullptr;
}

CGraph* MarluneLibrary::ChartFor(int chartType) const {
  if (chart::IsChartOfFamily(chartType, chart::kDataView)) return dataView_.get();
  return BarChartFor(chartType);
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
