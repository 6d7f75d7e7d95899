#pragma once
// One DAY_MEASUREMENT row as trimmed texts (the CSV export reads these).
#include <string>

struct DayMeasurementData {
  std::string RECEIVE_ID;  // as stored
  std::string SEQ_NUM;
  std::string MEASUREMENT_DAY;
  std::string RAW_MEASUREMENT_DAY;
  std::string WEEK_DAY;
  std::string USER_ID;
  std::string GENDAR;
  std::string AGE;
  std::string HEIGHT_CM;
  std::string HEIGHT_FEET;   // empty when the row's SELECT_UNIT is "0"
  std::string HEIGHT_INCH;   // empty when the row's SELECT_UNIT is "0"
  std::string WEIGHT_KG;
  std::string WEIGHT_PAUND;  // empty when the row's SELECT_UNIT is "0"
  std::string TARGET_CAL;
  std::string STEP_COUNT;
  std::string ENERGY_EXPENDITURE;
  std::string ACTIVITY;
  std::string ACTIVITY_LEVEL[10];  // levels 0..9
  std::string ACTIVITY_LEVEL_SMALL;
  std::string EVENT[10];           // events 1..10 at [0..9]
  std::string Spare38;
  std::string Spare39;
};
