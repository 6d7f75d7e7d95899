#pragma once
// The front end's reader of the chart interface file for the bar charts:
// one line per day, week or period, its date label, status, target and
// value at the fields the chart's layout names.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CExpenditureGraph.h"
#include "GraphCsv.h"
#include "GraphLog.h"
#include "fs/NativePath.h"

struct SolenLayout {
  enum class Value { Steps, ActivityMinutes, Distance, Expenditure, Exercise };
  static constexpr int kNoTarget = -1;
  static constexpr int kExerciseTarget = -2;  // every line's target: field 31 of line 2
  const char* logText;
  int maxFallback;   // scale maximum when the configured one is below 1
  int averageField;  // field of line 3
  Value value;
  int targetField;   // field of a day line, or one of the two above
};

template <class Base>
class CSolenBarReader : public Base {
 public:
  // The front end's bar charts draw no line, take no clicks, and use a
  // smaller date font on a narrow work area.
  CSolenBarReader(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon)
      : Base(wnd, target, section, memDC, memDCCir, memDCBalloon) {
    this->m_lineOn = 0;
    this->m_lineSeries = 0;
    this->m_clickEnabled = 0;
    if (IsNarrowWorkArea(wnd)) this->m_dateSize -= 3;
  }

 protected:
  // Told the chart type of line 1 before the rest of the file is read.
  virtual void OnChartType(int) {}
  // Told the request line (line 2) before the day lines are read.
  virtual void OnRequestLine(const std::string&) {}

  long ReadSolenFile(const std::string& path, const SolenLayout& layout) {
    writeLog(kGraphLogPath, "%s", layout.logText);
    this->ResetGraphMeasure();
    std::FILE* f = std::fopen(platform::NativePath(path).c_str(), "r");
    if (!f) return chart::kReadFileNotOpened;
    const bool targets = layout.targetField != SolenLayout::kNoTarget;
    this->ResetForRead(targets);
    char line[1280];
    int days = 0;
    double distanceSum = 0;
    std::string lineTarget;
    if (std::fgets(line, sizeof line, f)) OnChartType(std::atoi(line));
    if (std::fgets(line, 1279, f)) {
      this->m_header0 = getCSV(line, 0);
      this->m_header1 = getCSV(line, 1);
      lineTarget = getCSV(line, 31);
      OnRequestLine(line);
      this->FallBackScaleMax(layout.maxFallback);
      if (std::fgets(line, sizeof line, f)) {
        this->m_average = getCSV(line, layout.averageField);
        while (std::fgets(line, sizeof line, f)) {
          ++days;
          this->m_dates.push_back(this->PeriodLabel(getCSV(line, 1), getCSV(line, 2)));
          const int status = std::atoi(getCSV(line, 0).c_str());
          this->m_dayStatus.push_back(status);
          if (targets)
            this->m_targets.push_back(layout.targetField == SolenLayout::kExerciseTarget
                                          ? lineTarget
                                          : getCSV(line, layout.targetField));
          distanceSum += std::strtod(getCSV(line, 13).c_str(), nullptr);
          PushValues(line, status, layout.value);
        }
      }
    }
    std::fclose(f);
    if (days == 0) return chart::kReadNoDayLine;
    if (layout.value == SolenLayout::Value::Distance) {
      char mean[64];
      std::snprintf(mean, sizeof mean, "%-3.1f", distanceSum / days);
      this->m_average = mean;
    }
    this->GetGraphMeasure();
    return 0;
  }

 private:
  void PushValues(const char* line, int status, SolenLayout::Value value) {
    switch (value) {
      case SolenLayout::Value::Steps:
        this->m_values.push_back(status == 0 ? getCSV(line, 5) : "");
        break;
      case SolenLayout::Value::Distance:
        this->m_values.push_back(status == 0 ? getCSV(line, 13) : "");
        break;
      case SolenLayout::Value::ActivityMinutes: {
        // Epochs of 4 seconds to minutes.
        char minutes[64];
        std::snprintf(minutes, sizeof minutes, "%-.1f", std::strtod(getCSV(line, 8).c_str(), nullptr) / 15.0);
        this->m_values.push_back(status == 0 ? minutes : "");
        break;
      }
      case SolenLayout::Value::Exercise:  // excluded days keep their exercise
        this->m_values.push_back(status == 0 || status == 1 ? getCSV(line, 785) : "");
        break;
      case SolenLayout::Value::Expenditure:
        this->m_values.push_back(status == 0 ? getCSV(line, 12) : "");
        this->m_values.push_back(status == 0 ? "0" : "");
        break;
    }
  }
};
