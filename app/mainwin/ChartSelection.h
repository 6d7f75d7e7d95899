#pragma once
// The chart view's two selections, the chart kind and the display period,
// and the chart type code each combination shows.
#include <cstdint>
#include <optional>
#include <string>

// Chart kinds: the seven chart-kind buttons and the one-day chart of the Day button.
enum ChartKindCode : std::int16_t {
  kKindEvaluation = 0,
  kKindSteps = 1,
  kKindActivityCal = 2,
  kKindTotalCal = 3,
  kKindActivityTime = 4,
  kKindDistance = 5,
  kKindOneDay = 6,
  kKindExercise = 7,
};

enum DisplayPeriodCode : std::int16_t { kPeriodDay = 1, kPeriodWeek = 2, kPeriodMonth = 3, kPeriodSixMonths = 4 };

// The one-day 24-hour activity chart.
constexpr std::int16_t kOneDayChartType = 5;
// The chart the chart view opens on: Evaluation by the week.
constexpr std::int16_t kFirstChartType = 100;

// The chart type of a kind shown over a period; nothing for a combination
// that the buttons never make (the current type then stays).
std::optional<std::int16_t> ChartTypeFor(std::int16_t kind, std::int16_t period);

// The chart kind whose title and button a chart type shows (5: the one-day
// chart); nothing for a code of no kind.
std::optional<std::int16_t> ChartKindOfType(std::int16_t chartType);

// The chart-kind button of a kind ("btnGraph1" ...; "btnDay" for the one-day
// chart) and the store holding its title picture ("imgEvalution" ...).
std::string ChartKindButton(std::int16_t kind);
std::string ChartKindTitle(std::int16_t kind);
