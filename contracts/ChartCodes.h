#pragma once
// The chart type codes, the chart result codes and the unit field of the
// chart interface file: the numbers that cross between the program's chart
// data, the chart front end (Marlune) and the chart drawing library
// (Pictora). A new chart type, result code or shared field is added here and
// nowhere else.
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

// ---- Chart interface file -------------------------------------------
// The unit of the distances and weights of the file's data lines: field 9
// of its line 2 holds kImperialUnit for miles and pounds; any other text
// (empty in the files of a metric chart) means kilometres and kilograms.
constexpr int kUnitFieldOfLine2 = 9;
constexpr const char* kImperialUnit = "1";
// ---- Chart result codes ----------------------------------------------
// What every entry point of the chart libraries returns, and what the
// program reads back: one of the codes below, or a data problem a chart
// reports in the hundreds (310 no data in the file, 340 no scale maximum ...).
using Result = int;

constexpr Result kOk = 0;
// A chart class reading its data file.
constexpr Result kReadFileNotOpened = 101;
constexpr Result kReadNoDayLine = 102;
constexpr Result kReadException = 103;
// A chart class drawing.
constexpr Result kDrawNoTarget = 201;
constexpr Result kDrawException = -999;
// Logged (not returned) when a reader finds no positive scale maximum.
constexpr Result kScaleFallback = 340;
// The front end's entry points.
constexpr Result kPrintFailed = 110;
constexpr Result kPrintCancelled = 120;
constexpr Result kPrintError = 130;
constexpr Result kReportNoPrinter = 1110;
constexpr Result kReportCancelled = 1120;
constexpr Result kReportFailed = 1130;
constexpr Result kInterfaceFileNotRead = 210;
constexpr Result kBitmapFileNotWritten = 220;  // cannot be created or written whole
constexpr Result kNoDayWithData = 1140;
constexpr Result kLibraryException = 1200;

// The data problems a chart reports, with the name its trace line gives.
struct DataProblem {
  Result code;
  const char* name;
};
inline constexpr DataProblem kDataProblems[] = {
    {kPrintCancelled, "ERR_PRINT_CANCEL_PRINTER_VALUE"},
    {kReportCancelled, "ERR_REPORT_CANCEL_PRINTER_VALUE"},
    {310, "ERR_STEP_ACTIVITY_NO_DATA_IN_FILE_VALUE"},
    {320, "ERR_STEP_INFEASIBLE_GRAPH_MAX_VALUE"},
    {330, "ERR_STEP_INFEASIBLE_TARGET_VALUE"},
    {kScaleFallback, "ERR_ACTIVITY_INFEASIBLE_GRAPH_MAX_VALUE"},
    {350, "ERR_ACTIVITY_INFEASIBLE_TARGET_VALUE"},
    {360, "ERR_ACTIVITY_INFEASIBLE_MODERATE_VALUE"},
    {410, "ERR_EXPENDITURE_NO_DATA_IN_FILE_VALUE"},
    {420, "ERR_EXPENDITURE_INFEASIBLE_GRAPH_MAX_VALUE"},
    {430, "ERR_EXPENDITURE_INFEASIBLE_TARGET_VALUE"},
    {440, "ERR_EXPENDITURE_INFEASIBLE_INTAKE_TARGET_VALUE"},
    {500, "ERR_ACTIVITY_LEVEL_INFEASIBLE_MODERATE_VALUE"},
    {510, "ERR_ACTIVITY_LEVEL_AVE_NO_DATA_IN_FILE_VALUE"},
    {520, "ERR_ACTIVITY_LEVEL_AVE_INFEASIBLE_GRAPH_MAX_VALUE"},
    {530, "ERR_ACTIVITY_LEVEL_AVE_INFEASIBLE_MODERATE_VALUE"},
    {540, "ERR_ACTIVITY_LEVEL_AVE_NO_EFFECTIVE_DATA_IN_FILE_VALUE"},
    {610, "ERR_ACTIVITY_LEVEL_MAX_NO_DATA_IN_FILE_VALUE"},
    {620, "ERR_ACTIVITY_LEVEL_MAX_INFEASIBLE_GRAPH_MAX_VALUE"},
    {630, "ERR_ACTIVITY_LEVEL_MAX_INFEASIBLE_MODERATE_VALUE"},
    {640, "ERR_ACTIVITY_LEVEL_MAX_NO_EFFECTIVE_DATA_IN_FILE_VALUE"},
    {710, "ERR_AVE_STEP_NO_DATA_IN_FILE_VALUE"},
    {720, "ERR_AVE_STEP_INFEASIBLE_GRAPH_MAX_VALUE"},
    {730, "ERR_AVE_STEP_INFEASIBLE_TARGET_VALUE"},
    {740, "ERR_AVE_STEP_NO_EFFECTIVE_DATA_IN_FILE_VALUE"},
    {810, "ERR_AVE_ACT_NO_DATA_IN_FILE_VALUE"},
    {820, "ERR_AVE_ACT_INFEASIBLE_GRAPH_MAX_VALUE"},
    {830, "ERR_AVE_ACT_INFEASIBLE_TARGET_VALUE"},
    {840, "ERR_AVE_ACT_NO_EFFECTIVE_DATA_IN_FILE_VALUE"},
    {910, "ERR_DAY_VAR_NO_DATA_IN_FILE_VALUE"},
};

}  // namespace chart
