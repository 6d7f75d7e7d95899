#pragma once
// The download-order check of a chart's days.
#include <vector>

#include "core/VbTypes.h"
#include "db/ChartDayRecord.h"

// True when, day after day, the days with data come from the same or later
// downloads (RECEIVE_ID), and within one download from later slots (SEQ_NUM).
Flag CheckDayRecordOrder(const std::vector<ChartDayRecord>& records);
