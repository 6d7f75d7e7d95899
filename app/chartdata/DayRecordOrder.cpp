/*
 * Compares each day with data to the one before it that had data; days without data are passed
 * over, and fewer than two days with data count as ordered.
 */
#include "chartdata/DayRecordOrder.h"

#include "chartdata/ChartNumber.h"

Flag CheckDayRecordOrder(const std::vector<ChartDayRecord>& records) {
  const ChartDayRecord* previous = nullptr;
  for (const auto& r : records) {
    if (r.LatestOfDay == kFalse) continue;
    if (previous != nullptr) {
      if (r.RECEIVE_ID < previous->RECEIVE_ID) return kFalse;
      if (r.RECEIVE_ID == previous->RECEIVE_ID &&
          chartnum::ParseNumberText(r.SEQ_NUM) < chartnum::ParseNumberText(previous->SEQ_NUM)) {
        return kFalse;
      }
    }
    previous = &r;
  }
  return kTrue;
}
