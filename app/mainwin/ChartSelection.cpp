/*
 * Translates between the chart view's selections and chart type codes through one table, which
 * also names each kind's button and title picture. The one-day chart stands outside the numbering
 * by hundreds and is handled apart in both directions.
 */
#include "mainwin/ChartSelection.h"

#include <array>

namespace {

struct KindRow {
  std::int16_t kind;
  std::int16_t hundreds;  // the chart's family; the period adds 0, 1 or 2
  const char* button;
  const char* title;
};

// Total energy takes the 500s and activity minutes the 400s.
constexpr std::array<KindRow, 8> kKinds = {{
    {kKindEvaluation, 100, "btnGraph1", "imgEvalution"},
    {kKindSteps, 200, "btnGraph2", "imgSteps"},
    {kKindActivityCal, 300, "btnGraph3", "imgActivityCal"},
    {kKindTotalCal, 500, "btnGraph4", "imgTotalCal"},
    {kKindActivityTime, 400, "btnGraph5", "imgActivityTime"},
    {kKindDistance, 600, "btnGraph6", "imgDistance"},
    {kKindOneDay, 0, "btnDay", "imgDailyPhisicalActivity"},
    {kKindExercise, 900, "btnGraph7", "imgExercise"},
}};

const KindRow* RowOf(std::int16_t kind) {
  for (const KindRow& row : kKinds)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

std::optional<std::int16_t> ChartTypeFor(std::int16_t kind, std::int16_t period) {
  if (period == kPeriodDay) return kind == kKindOneDay ? std::optional<std::int16_t>(kOneDayChartType) : std::nullopt;
  const KindRow* row = RowOf(kind);
  if (!row || kind == kKindOneDay || period < kPeriodWeek || period > kPeriodSixMonths) return std::nullopt;
  // Week, month and six months add 0, 1 and 2: total energy by the month is 500 + (3 - 2) = 501.
  return static_cast<std::int16_t>(row->hundreds + (period - kPeriodWeek));
}

std::optional<std::int16_t> ChartKindOfType(std::int16_t chartType) {
  if (chartType == kOneDayChartType) return kKindOneDay;
  // The one-day row has 0 as its hundreds and is skipped, or codes 0 to 2 would pass for it. Code
  // 402 falls in 400 to 402 and gives activity time.
  for (const KindRow& row : kKinds)
    if (row.hundreds != 0 && chartType >= row.hundreds && chartType <= row.hundreds + 2) return row.kind;
  return std::nullopt;
}

std::string ChartKindButton(std::int16_t kind) {
  const KindRow* row = RowOf(kind);
  return row ? row->button : "";
}

std::string ChartKindTitle(std::int16_t kind) {
  const KindRow* row = RowOf(kind);
  return row ? row->title : "";
}
