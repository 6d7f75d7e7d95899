#pragma once
// One day of the 24-hour activity chart as a day line of a type-5 chart
// interface file gives it: status, totals, events, the minutes at each
// intensity level and the 720 two-minute intensities from midnight.
#include <array>
#include <string>

#include "GraphTypes.h"

struct CircadianDay {
  static constexpr int kValues = 720;   // two-minute slots of a day
  static constexpr int kLevels = 9;     // intensity levels 1 to 9
  static constexpr int kEvents = 10;    // event times a day line carries

  bool present = false;  // false: the row holds no day and draws blank
  std::string date;      // "yyyymmdd"
  int status = 0;        // 1 excluded, 2 or 3 no data, 4 no records
  int steps = 0;
  int activityEnergy = 0;
  int totalEnergy = 0;
  double activityMinutes = 0;
  CStringArray events;        // "HHMM" texts
  CStringArray levelMinutes;  // minutes at levels 1 to 9, as texts
  std::array<double, kValues> values{};
  int torokenFlag = 0;
  float exercise = -1;  // -1 or less: none
};

// Takes a day line apart (fields counted from 0; missing fields read empty):
// status 0, date 1, steps 5, activity epochs 8 (4-second epochs, shown in
// minutes), activity and total energy 11 and 12, level epochs 15-23, events
// 54-63, two-minute values 64-783 (outside 0 to 9 read 0), flag 784,
// exercise 785 (none when empty).
CircadianDay ParseCircadianDayLine(const std::string& line);

// Takes a day line of a file of several weeks apart: date 0, status 1,
// steps 2, activity and total energy 3 and 4, level values 5-13 (a negative
// one reads "0", any other keeps its text), activity epochs 8, events
// 14-23, two-minute values 24-743 (outside 0 to 9 read 0), flag 744,
// exercise 785 (none when empty).
CircadianDay ParseWeeksDayLine(const std::string& line);

// Whether an event text is a time of day to mark, and its minute of the
// day: texts "" and "0" mark none, nor does anything that is not HHMM with
// hours 0-23 and minutes 0-59 (the device's "9999" for an empty slot).
bool EventMinute(const std::string& event, int* minuteOfDay);
