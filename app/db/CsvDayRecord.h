#pragma once
// One day as the CSV export and the CSV import carry it: the export fills it
// from DAY_MEASUREMENT (QVDB_GetChartDataForCSV, and the profile of the
// latest stored day from QVDB_GetDayMeasurementDataFromIdAndSeqNum), the
// import's file reader from one line of a file; the import's writers read it.
#include <string>
#include <vector>

#include "core/VbTypes.h"

struct CsvDayRecord {
  std::string RECEIVE_ID;            // 0  as stored, not trimmed
  std::string SEQ_NUM;               // 1
  std::string MEASUREMENT_DAY;       // 2  "yyyymmdd"
  std::string RAW_MEASUREMENT_DAY;   // 3
  std::string WEEK_DAY;              // 4
  std::string USER_ID;               // 5
  std::string GENDAR;                // 6
  std::string AGE;                   // 7
  std::string HEIGHT_CM;             // 8
  std::string HEIGHT_FEET;           // 9  empty for a metric row
  std::string HEIGHT_INCH;           // 10 empty for a metric row
  std::string WEIGHT_KG;             // 11
  std::string WEIGHT_PAUND;          // 12 empty for a metric row
  std::string TARGET_CAL;            // 13
  std::string STEP_COUNT;            // 14
  std::string ENERGY_EXPENDITURE;    // 15
  std::string ACTIVITY;              // 16
  std::string Spare17;               // 17
  std::string Spare18;               // 18
  std::string TARGET_STEP;           // 19
  std::string PACE_CM;               // 20
  std::string DISTANCE_KM;           // 21
  std::string TARGET_TIME;           // 22
  std::string ACCUMULATION_TIME;     // 23
  std::string LOWER_BOUND;           // 24
  std::string UPPER_BOUND;           // 25
  std::string DAXOMER;               // 26 model code
  std::string MEMORY_LOCK;           // 27
  std::string MEASUREMENT_MODE;      // 28
  std::string ACTIVITY_LEVEL[10];    // 29..38 levels 0..9
  std::string ACTIVITY_LEVEL_SMALL;  // 39
  std::string EVENT[10];             // 40..49 events 1..10; "" for no event
  std::string ACT_LEVEL_BLOCK;       // 50 720 comma-separated two-minute values
  std::string Spare51;               // 51
  std::string Spare52;               // 52
  std::string Spare53;               // 53
  std::string Spare54;               // 54
  std::string Spare55;               // 55
  Flag LatestOfDay = kFalse;         // 56 -1 on the day's row of the newest download
  std::string DayStatus;             // 57 "0"; "1" for a calendar day added without a row
  // 58: the block's values are read from ACT_LEVEL_BLOCK where they are written.
  std::string EXERCISE;              // 59
};
