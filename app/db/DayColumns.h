#pragma once
// The one description of the stored day's two tables: every column of
// DAY_MEASUREMENT and TIME_MEASUREMENT_BLOCK in table order, with the width
// of the record field it fills. The schema's day tables (DaySchema.h), the
// records DayRecord and TimeBlockRecord (DBRecords.h) and every reader and
// writer of day rows take their column names from here, so a misspelt
// column does not compile.
//
// COL(name, width): a column with its field in the record.
// STORED(name): a column the record leaves out; only the CSV import writes
// it (with an empty text).
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string_view>

#define VT_DAY_MEASUREMENT_COLUMNS(COL, STORED)                                                                  \
  COL(RECEIVE_ID, 10) COL(SEQ_NUM, 3) COL(START_PAGE, 3) COL(PAGE, 3) COL(USER_ID, 10) COL(MEASUREMENT_DAY, 8)   \
  COL(RAW_MEASUREMENT_DAY, 8) COL(WEEK_DAY, 1) COL(GENDAR, 1) COL(AGE, 3) COL(HEIGHT_CM, 3) COL(HEIGHT_FEET, 1)  \
  COL(HEIGHT_INCH, 2) COL(WEIGHT_KG, 5) COL(WEIGHT_PAUND, 3) STORED(WEIGHT_KG_ORG) STORED(WEIGHT_PAUND_ORG)      \
  COL(TARGET_CAL, 4) COL(ENERGY_EXPENDITURE, 5) COL(ACTIVITY, 5) COL(STEP_COUNT, 5) COL(ACTIVITY_LEVEL_0, 5)     \
  COL(ACTIVITY_LEVEL_1, 5) COL(ACTIVITY_LEVEL_2, 5) COL(ACTIVITY_LEVEL_3, 5) COL(ACTIVITY_LEVEL_4, 5)            \
  COL(ACTIVITY_LEVEL_5, 5) COL(ACTIVITY_LEVEL_6, 5) COL(ACTIVITY_LEVEL_7, 5) COL(ACTIVITY_LEVEL_8, 5)            \
  COL(ACTIVITY_LEVEL_9, 5) COL(ACTIVITY_LEVEL_SMALL, 5) COL(EVENT_1, 4) COL(EVENT_2, 4) COL(EVENT_3, 4)          \
  COL(EVENT_4, 4) COL(EVENT_5, 4) COL(EVENT_6, 4) COL(EVENT_7, 4) COL(EVENT_8, 4) COL(EVENT_9, 4)                \
  COL(EVENT_10, 4) COL(LOWER_BOUND, 1) COL(UPPER_BOUND, 1) COL(TARGET_TIME, 5) COL(PACE_CM, 5) COL(PACE_FEET, 5) \
  COL(PACE_INCH, 5) COL(TARGET_STEP, 5) COL(DISPLAY_MODE, 1) COL(MEASUREMENT_MODE, 1) COL(ACCUMULATION_TIME, 5)  \
  COL(DISTANCE_KM, 5) COL(DISTANCE_MILE, 5) COL(SELECT_TARGET, 1) COL(SELECT_UNIT, 1) COL(DAXOMER, 1)            \
  COL(MEMORY_LOCK, 1) COL(EXERCISE, 10) STORED(REMARK)

#define VT_TIME_MEASUREMENT_BLOCK_COLUMNS(COL, STORED) \
  COL(RECEIVE_ID, 10) COL(SEQ_NUM, 3) COL(ACT_LEVEL_BLOCK, 2880) COL(MEASUREMENT_MODE, 1)

// The column names as constants (daycol::STEP_COUNT is "STEP_COUNT"), and
// each table's columns in order.
namespace daycol {

#define VT_DAYCOL_NAME(name, ...) inline constexpr const char name[] = #name;
#define VT_DAYCOL_STORED_NAME(name) inline constexpr const char name[] = #name;
VT_DAY_MEASUREMENT_COLUMNS(VT_DAYCOL_NAME, VT_DAYCOL_STORED_NAME)
inline constexpr const char ACT_LEVEL_BLOCK[] = "ACT_LEVEL_BLOCK";

#define VT_DAYCOL_ENTRY(name, ...) name,
#define VT_DAYCOL_STORED_ENTRY(name) name,
inline constexpr const char* kDayMeasurement[] = {
    VT_DAY_MEASUREMENT_COLUMNS(VT_DAYCOL_ENTRY, VT_DAYCOL_STORED_ENTRY)};
inline constexpr const char* kTimeMeasurementBlock[] = {
    VT_TIME_MEASUREMENT_BLOCK_COLUMNS(VT_DAYCOL_ENTRY, VT_DAYCOL_STORED_ENTRY)};
#undef VT_DAYCOL_ENTRY
#undef VT_DAYCOL_STORED_ENTRY
#undef VT_DAYCOL_NAME
#undef VT_DAYCOL_STORED_NAME

inline constexpr std::size_t kDayColumnCount = std::size(kDayMeasurement);

// The position of a DAY_MEASUREMENT column; a name that is none does not
// compile where it is asked for at compile time (and throws otherwise).
constexpr std::size_t PositionOf(std::string_view name) {
  for (std::size_t i = 0; i < kDayColumnCount; ++i)
    if (name == kDayMeasurement[i]) return i;
  throw std::out_of_range("not a DAY_MEASUREMENT column");
}

// Activity levels 0..9 and events 1..10 (at 0..9), for loops over them.
inline constexpr const char* kLevels[10] = {ACTIVITY_LEVEL_0, ACTIVITY_LEVEL_1, ACTIVITY_LEVEL_2, ACTIVITY_LEVEL_3,
                                            ACTIVITY_LEVEL_4, ACTIVITY_LEVEL_5, ACTIVITY_LEVEL_6, ACTIVITY_LEVEL_7,
                                            ACTIVITY_LEVEL_8, ACTIVITY_LEVEL_9};
inline constexpr const char* kEvents[10] = {EVENT_1, EVENT_2, EVENT_3, EVENT_4, EVENT_5,
                                            EVENT_6, EVENT_7, EVENT_8, EVENT_9, EVENT_10};

}  // namespace daycol
