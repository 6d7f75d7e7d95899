/*
 * Runs the plan chart window: it derives the paging bounds, lays a date range, has the chart data
 * written and renders it to a bitmap. Every view or page change goes through Page, which updates
 * the range, draws, sets the buttons and refreshes the view. Two flags steer this: boundsKnown_
 * guards all work that needs a range, and redraw_ tells whether the chart must be made again.
 */
#include "simulation/SimulationGraphStep.h"

#include <QString>

#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "ChartCodes.h"
#include "chartdata/GraphMakeSolen.h"
#include "chartdata/QVChartDataCalc.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/SysInfoCommon.h"
#include "core/TraceLog.h"
#include "db/QVDBAccess.h"
#include "plan/GeneralData.h"

namespace {

// The window's files, beside the program's folder.
constexpr const char* kSimFile = "../temp/sim.txt";
constexpr const char* kChartFile = "../temp/simulation.txt";
constexpr const char* kHeaderFile = "../temp/simulationHeader.txt";
constexpr const char* kChartBitmap = "../temp/simulation.bmp";

// A chart type is the weight-plan code plus the code of the period layout.
constexpr std::int16_t kMonthChart = chart::kWeightPlan + chart::kMonthByWeek;
constexpr std::int16_t kSixMonthChart = chart::kWeightPlan + chart::kSixMonthsBy28Days;

}  // namespace

void SimulationGraphStep::Load() {
  // Has to come first, because Page can lay no range until the bounds are known.
  AdjustData();
  try {
    form_.summary = MakePlanSummary(dialog_);
  } catch (const std::exception& e) {
    // A weight that is not a number leaves the summary as it was, and the window still gets its
    // chart.
    WriteTraceLog("1", kSimulationGraphFormName, std::string("summary: ") + e.what());
  }
  Page(PlanView::Month, 0);
  {
    // Binary mode keeps the CR LF pairs as built. The enclosing block closes the file before the
    // next drawing call.
    std::ofstream out(kSimFile, std::ios::binary | std::ios::trunc);
    out << SimFileContent(dialog_.dietStart, dialog_.startWeight, dialog_.dietEnd, dialog_.targetWeight);
    if (!out) WriteTraceLog("1", kSimulationGraphFormName, std::string("cannot write ") + kSimFile);
  }
  // Does no second rendering if Page already had its chart data made; if that failed, redraw_ is
  // still set and this tries again.
  DrawSimulationChart();
  SetPageButtonEnabled();
  view_.Refresh();
}

void SimulationGraphStep::AdjustData() {
  const SimulationData plan = GetSimulationData(subject_.planUserId);
  std::string first, last;
  const bool rangeRead = GetDataRange(subject_.planUserId, first, last, kFalse) != kFalse;
  try {
    // A measured range that could not be read says nothing of the user's
    // days: charting the plan's first page would pass it off as a user
    // never measured.
    if (!rangeRead) throw std::runtime_error("the measured range was not read");
    days_.planStart = CalendarDate::Parse(plan.DietStart);
    days_.planEnd = CalendarDate::Parse(plan.DietEnd);
    // A user never measured has the weeks of the day the summary shows as
    // the latest.
    days_.measured = !last.empty();
    days_.latest = days_.measured ? CalendarDate::Parse(last)
                                  : CalendarDate::FromYmd(dialog_.now.year(), dialog_.now.month(), dialog_.now.day());
    bounds_ = AdjustBounds(days_);
    // Set last, so an exception from any earlier step leaves the bounds marked unknown.
    boundsKnown_ = true;
  } catch (const std::exception&) {
    WriteTraceLog("0", "AdjustData", "ERROR END");
  }
}

void SimulationGraphStep::Page(PlanView view, int step) {
  form_.view = view;
  redraw_ = true;
  if (boundsKnown_) {
    // Step 0 lays a fresh range and ignores the one passed in; other steps move on from it. That
    // is why changing the view uses step 0.
    form_.range = DisplayRange(view, bounds_, days_, form_.range, step);
    form_.rangeLaid = true;
  } else {
    WriteTraceLog("0", "GetDisplayRange", "ERROR END");
  }
  form_.dateRange = DateRangeText();
  DrawSimulationChart();
  SetPageButtonEnabled();
  view_.Refresh();
}

std::string SimulationGraphStep::DateRangeText() const {
  if (!form_.rangeLaid) return {};
  const auto shown = [&](CalendarDate d) {
    return FormatDateByPattern(QDate(d.Year(), d.Month(), d.Day()), dialog_.screenFormat);
  };
  return GetIniCaption(kSimulationGraphSection, "CAPTION_FROM") + "  " + shown(form_.range.from) + "  " +
         GetIniCaption(kSimulationGraphSection, "CAPTION_TO") + "  " + shown(form_.range.to);
}

void SimulationGraphStep::DrawSimulationChart() {
  form_.dateRange = DateRangeText();
  // With the bounds unknown, redraw_ stays set and no chart is attempted.
  if (!redraw_ || !boundsKnown_) return;
  const std::int16_t type = form_.view == PlanView::Month ? kMonthChart : kSixMonthChart;
  std::string file = kChartFile;
  std::string header = kHeaderFile;
  const ChartDataResult made =
      MakeChartDataFor(subject_, type, form_.range.from.ToSlashYmd(), form_.range.to.ToSlashYmd(), file, header);
  for (const Notice& notice : made.notices) view_.Tell(notice);
  // Leaves redraw_ set and the previous picture in place, so a later call tries again.
  if (!made.made || file.empty()) return;
  // Cleared before rendering, so a rendering failure alone is not retried until something sets the
  // flag again.
  redraw_ = false;
  chartDataFile_ = file;
  // An older picture never stands in for a chart that was not drawn.
  std::error_code ignored;
  // The error_code form does not throw, and a bitmap that does not exist yet is no error.
  std::filesystem::remove(kChartBitmap, ignored);
  form_.picture.clear();
  // Only a picture the library reports written is shown; the window stays
  // usable, without a chart, otherwise.
  try {
    const int result = GraphMakeSolen::CreateGraphBMPSolen(view_.ChartWindow(), chartDataFile_, kChartBitmap);
    // The return code alone is not enough; the file must also exist before its path is published.
    if (result == chart::kOk && std::filesystem::is_regular_file(kChartBitmap))
      form_.picture = std::filesystem::absolute(kChartBitmap).string();
    else
      WriteTraceLog("1", kSimulationGraphFormName, "CreateGraphBMPSolen: " + std::to_string(result));
  } catch (const std::exception& e) {
    WriteTraceLog("1", kSimulationGraphFormName, std::string("CreateGraphBMPSolen: ") + e.what());
  }
}

void SimulationGraphStep::SetPageButtonEnabled() {
  // Without bounds there is nothing to compare, so both buttons keep their state, disabled from
  // the start.
  if (!boundsKnown_) return;
  form_.previousEnabled = PreviousEnabled(form_.range, bounds_.Lo(form_.view));
  form_.nextEnabled = NextEnabled(form_.range, bounds_.Hi(form_.view));
}

void SimulationGraphStep::MousePressed(int width, int height) {
  pressWidth_ = width;
  pressHeight_ = height;
}

void SimulationGraphStep::MouseReleased(int width, int height) {
  // Only marks the chart as outdated; the drawing itself is left to the next DrawSimulationChart
  // call.
  if (width != pressWidth_ || height != pressHeight_) redraw_ = true;
}
