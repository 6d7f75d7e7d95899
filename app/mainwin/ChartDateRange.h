#pragma once
// The chart view's date range as pure functions of the user's measured days
// and the pickers' dates: the range for a display period and a move, the
// range pickers kept one period long, and the range tests. Dates are
// "yyyy/mm/dd" texts (text order is date order); "" is no date.
#include <cstdint>
#include <string>

// How DateAdjustment moves the range.
enum RangeMove : std::int16_t { kMoveBack = -1, kMoveAround = 0, kMoveNext = 1, kMoveLatest = 2 };

struct MeasuredDays {
  std::string first;  // the user's first measurement day, "" without any
  std::string last;
  bool Empty() const { return first.empty() || last.empty(); }
};

struct DateAdjustInput {
  std::int16_t period = 0;  // DisplayPeriodCode
  std::int16_t move = kMoveAround;
  MeasuredDays days;
  std::string chartFrom;  // the chart pickers' dates
  std::string chartTo;
  std::string rangeEnd;   // the end picker's date (the anchor day but for the latest move)
  std::string today;
};

struct DateAdjustResult {
  std::string from;
  std::string to;
  // The user has no measurement day: the range is today and the chart area
  // is disabled.
  bool noData = false;
  // A move without measured days, or dates that are not dates: nothing set.
  bool failed = false;
};

// The chart range for the period around the end picker (move 0), one step
// back or forward, or ending on the last measurement day. Each chart date
// stays within the measured days, as the chart pickers keep it.
DateAdjustResult DateAdjustment(const DateAdjustInput& in);

// The other end of a range of the period: forward from a start date
// (direction 1) or backward from an end date (any other direction).
std::string GetStarEndRange(std::int16_t period, const std::string& date, std::int16_t direction);

struct RangePickers {
  std::string start;
  std::string end;
};
// After the user typed an end date: the pair one period long within the days.
RangePickers UpdateRangeStartDate(std::int16_t period, const MeasuredDays& days, RangePickers pickers);
// After the user typed a start date.
RangePickers UpdateRangeEndDate(std::int16_t period, const MeasuredDays& days, RangePickers pickers);

// True when from and to lie within the measured days in order (an empty
// bound passes).
bool CheckChartRange(const MeasuredDays& days, const std::string& from, const std::string& to);
// The end picker's date, or the last measurement day when that is earlier.
std::string CheckOneDayRange(const std::string& last, const std::string& rangeEnd);
bool IsLatestDate(const std::string& last, const std::string& rangeEnd);

// "yyyymmdd" as "yyyy/mm/dd" ("" stays "").
std::string SlashDate(const std::string& ymd);
