#include "DirectChart.h"

#include "CWeeklyCircadian.h"
#include "MarluneChartKinds.h"

namespace {

// A chart of the root's family switched to direct output, so it draws at
// the rectangle's place in the target and leaves the shared surfaces alone.
class DirectGraph : public DirectChart {
 public:
  explicit DirectGraph(std::unique_ptr<CGraph> chart) : chart_(std::move(chart)) { chart_->SetDirectOutput(1); }
  long Draw(CRect rect, const std::string& interfaceFile) override { return chart_->Draw(rect, interfaceFile); }

 private:
  std::unique_ptr<CGraph> chart_;
};

// The week chart with one row: the whole rectangle shows the first date's day.
class DirectWeek : public DirectChart {
 public:
  DirectWeek(HWND wnd, HDC target, HDC memDC, HDC memDCCir, HDC memDCBalloon)
      : week_(wnd, target, kWeekChartSection, memDC, memDCCir, memDCBalloon) {
    week_.SetDirectOutput(1);
    week_.SetRowCount(1);
  }
  long Draw(CRect rect, const std::string& interfaceFile) override { return week_.Draw(rect, interfaceFile); }

 private:
  CWeeklyCircadian week_;
};

std::unique_ptr<DirectChart> MakeOfKind(const ChartKind* kind, HWND wnd, HDC target, HDC memDC, HDC memDCCir,
                                        HDC memDCBalloon) {
  if (!kind) return nullptr;
  return std::make_unique<DirectGraph>(kind->Make(wnd, target, memDC, memDCCir, memDCBalloon));
}

}  // namespace

std::unique_ptr<DirectChart> MakeDirectChart(int chartType, HWND wnd, HDC target, HDC memDC, HDC memDCCir,
                                             HDC memDCBalloon) {
  if (IsWeekChartType(chartType)) return std::make_unique<DirectWeek>(wnd, target, memDC, memDCCir, memDCBalloon);
  const ChartKind* kind = ChartKindFor(chartType);
  return MakeOfKind(kind && kind->inWindow ? kind : nullptr, wnd, target, memDC, memDCCir, memDCBalloon);
}

std::unique_ptr<DirectChart> MakeBitmapChart(int chartType, HWND wnd, HDC target, HDC memDC, HDC memDCCir,
                                             HDC memDCBalloon) {
  if (auto chart = MakeDirectChart(chartType, wnd, target, memDC, memDCCir, memDCBalloon)) return chart;
  return MakeOfKind(ChartKindFor(chartType), wnd, target, memDC, memDCCir, memDCBalloon);
}
