/*
 * Works on values handed in by the caller and holds no state, so the functions can be called in
 * any order. The text functions return new strings, the order check only reads the day records,
 * and the unit switch is the one function that changes its argument. Numbers stored as text are
 * converted through chartnum before they are compared or looked up.
 */
#include "chartdata/ChartDataHelpers.h"

#include <stdexcept>

#include "chartdata/ChartNumber.h"
#include "core/UnitConvert.h"

std::string TrimSpaces(const std::string& text) {
  const auto b = text.find_first_not_of(' ');
  // Empty or all-blank text has no first character to start from; without this exit substr would
  // throw on npos.
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

std::string PutCsvField(const std::string& line, const std::string& text, std::int32_t n) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  for (;;) {
    const auto comma = line.find(',', pos);
    // The piece after the last comma is kept even when empty, so "a," splits into two fields and
    // an empty line into one.
    fields.push_back(line.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos));
    if (comma == std::string::npos) break;
    pos = comma + 1;
  }
  // n must be 1 or more, since the field index is n - 1. With "a,b", text "x" and n = 4 the line
  // grows to four fields and becomes "a,b,,x".
  if (fields.size() < static_cast<std::size_t>(n)) fields.resize(static_cast<std::size_t>(n));
  // A line that is still a single field is replaced by the text; with more fields the text is
  // appended to what the field holds.
  if (fields.size() == 1) return text;
  fields[static_cast<std::size_t>(n) - 1] += text;
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += fields[i];
  }
  return out;
}

Flag CheckDayRecordOrder(const std::vector<ChartDayRecord>& records) {
  const ChartDayRecord* previous = nullptr;
  for (const auto& r : records) {
    // Days without data are skipped and never become the previous record, so the comparison
    // reaches across gaps.
    if (r.LatestOfDay == kFalse) continue;
    if (previous != nullptr) {
      if (r.RECEIVE_ID < previous->RECEIVE_ID) return kFalse;
      // The slots are text, so they are compared as numbers: as text "10" would sort before "9".
      // Equal slots pass.
      if (r.RECEIVE_ID == previous->RECEIVE_ID &&
          chartnum::ParseNumberText(r.SEQ_NUM) < chartnum::ParseNumberText(previous->SEQ_NUM)) {
        return kFalse;
      }
    }
    previous = &r;
  }
  return kTrue;
}

double GetBasalMetabolismStd(const std::string& sex, const std::string& age) {
  struct Row {
    int from;
    int to;
    double male;
    double female;
  };
  static const Row kTable[] = {
      {0, 1, 61.7, 61.9},   {2, 2, 60.2, 60.1},   {3, 3, 57.8, 56.9},   {4, 4, 54.3, 52.4},
      {5, 5, 50.5, 47.7},   {6, 6, 47.0, 44.2},   {7, 7, 43.9, 41.3},   {8, 8, 40.9, 38.7},
      {9, 9, 38.0, 36.2},   {10, 10, 35.7, 34.2}, {12, 12, 33.6, 30.1}, {13, 13, 29.8, 28.4},
      {14, 14, 28.2, 26.9}, {15, 15, 26.9, 25.3}, {16, 16, 26.1, 24.3}, {17, 17, 25.5, 23.8},
      {18, 18, 25.0, 23.6}, {19, 19, 24.5, 23.5}, {20, 29, 23.3, 23.1}, {30, 39, 22.3, 21.6},
      {40, 49, 21.7, 20.7}, {50, 59, 21.4, 20.4}, {60, 64, 21.2, 20.6}, {65, 69, 22.0, 20.7},
      {70, 74, 20.8, 20.8}, {75, 79, 20.7, 20.9}, {80, 1 << 30, 20.2, 20.7},
  };
  const std::int32_t years = chartnum::ToWholeNumber(chartnum::ParseNumberText(age));
  const bool male = chartnum::ToWholeNumber(chartnum::ParseNumberText(sex)) == 0;
  // The last range is open upwards: age 95 meets the row from 80 and gives 20.2 or 20.7.
  for (const auto& row : kTable) {
    if (years >= row.from && years <= row.to) return male ? row.male : row.female;
  }
  return 0;  // negative ages and 11: no row
}

// Both unit systems are already stored as text in the record, so this only selects and never
// calculates. The source fields stay unchanged, and a later call with the other flag switches back
// without rounding loss.
void ConvertGraphDataUnit(std::int16_t unitFlag, std::vector<ChartDayRecord>& records) {
  for (auto& r : records) {
    if (unitFlag == 0) {
      r.DisplayHeight = r.HEIGHT_CM;
      r.DisplayWeight = r.WEIGHT_KG;
      r.DisplayDistance = r.DISTANCE_KM;
    } else {
      r.DisplayHeight = r.HEIGHT_FEET + " \" " + r.HEIGHT_INCH + "'";
      r.DisplayWeight = r.WEIGHT_PAUND;
      r.DisplayDistance = r.DISTANCE_MILE;
    }
  }
}

double GetBMI(double heightCm, double weightKg) {
  // The height is only needed as a divisor once there is a weight, hence this order of the two
  // tests.
  if (weightKg == 0) return 0;
  if (heightCm == 0) throw std::domain_error("Division by zero");
  return RoundNumber(weightKg * 10000 / (heightCm * heightCm), 1);
}
