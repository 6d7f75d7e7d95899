#pragma once
// Small shared helpers of the chart data: field placement in a
// comma-separated line, the download-order check of the days, the basal
// metabolism reference table, the unit switch of the day records and the
// body-mass index.
#include <cstdint>
#include <string>
#include <vector>

#include "db/ChartDayRecord.h"

// The text without the blanks around it.
std::string TrimSpaces(const std::string& text);

// Adds `text` to field n (counted from 1) of a comma-separated line, padding
// the line with empty fields up to n; later fields are kept.
std::string PutCsvField(const std::string& line, const std::string& text, std::int32_t n);
// True when, day after day, the days with data come from the same or later
// downloads (RECEIVE_ID), and within one download from later slots (SEQ_NUM).
Flag CheckDayRecordOrder(const std::vector<ChartDayRecord>& records);
// Basal metabolism in kcal per kg and day for sex ("0" male) and age; 0 when
// the table has no row for the age.
double GetBasalMetabolismStd(const std::string& sex, const std::string& age);
// Switches the display height, weight and distance of every record to one
// unit system: 0 metric, anything else pounds, feet and miles.
void ConvertGraphDataUnit(std::int16_t unitFlag, std::vector<ChartDayRecord>& records);
// weight * 10000 / height^2 rounded to one decimal by RoundNumber; 0 when
// the weight is 0. A height of 0 with a weight raises std::domain_error.
double GetBMI(double heightCm, double weightKg);
