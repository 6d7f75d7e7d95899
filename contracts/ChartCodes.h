#pragma once
// The chart type codes and the chart result codes: the numbers that cross
// between the program's chart data, the chart front end (Marlune) and the
// chart drawing library (Pictora). A new chart type or result code is added
// here and nowhere else.
namespace chart {

// ---- Chart type codes -------------------------------------------------
// A chart type is a family (the hundreds) plus a period (the last digit);
// the one-day 24-hour activity chart stands alone.
constexpr int kOneDayActivity = 5;
constexpr int kDataView = 100;
constexpr int kSteps = 200;
constexpr int kActivityCal = 300;
constexpr int kActivityMinutes = 400;
constexpr int kTotalExpenditure = 500;
constexpr int kDistance = 600;
constexpr int kBmiBar = 700;    // body-mass index on a bar of classes
constexpr int kBmiBoxes = 701;  // body-mass index in three class boxes
constexpr int kWeightPlan = 800;
constexpr int kExercise = 900;

// The period digit: one week shown day by day, one month week by week, six
// months in 28-day periods.
constexpr int kWeekByDay = 0;
constexpr int kMonthByWeek = 1;
constexpr int kSixMonthsBy28Days = 2;

constexpr int ChartFamily(int chartType) { return chartType - chartType % 100; }
constexpr int ChartPeriod(int chartType) { return chartType % 100; }
constexpr bool IsChartOfFamily(int chartType, int family) {
  return chartType >= family && chartType <= family + kSixMonthsBy28Days;
}

// ---- Chart result codes ----------------------------------------------
constexpr int kOk = 0;
// A chart class reading its data file.
constexpr int kReadFileNotOpened = 101;
constexpr int kReadNoDayLine = 102;
constexpr int kReadException = 103;
// A chart class drawing.
constexpr int kDrawNoTarget = 201;
constexpr int kDrawException = -999;
// Logged (not returned) when a reader finds no positive scale maximum.
constexpr int kScaleFallback = 340;
// The front end's entry points.
constexpr int kPrintFailed = 110;
constexpr int kInterfaceFileNotRead = 210;
constexpr int kBitmapFileNotWritten = 220;  // cannot be created or written whole
constexpr int kNoDayWithData = 1140;
constexpr int kLibraryException = 1200;

}  // namespace chart
