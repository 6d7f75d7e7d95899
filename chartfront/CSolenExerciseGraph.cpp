/*
 * Draws exercise bars on a scale picked from configured tables. The constructor loads one table
 * per view mode; OnChartType then sets the mode, which decides the colours, the target line and
 * the table that GetGraphMeasure searches with the values read.
 */
#include "CSolenExerciseGraph.h"

#include <algorithm>
#include <cstdlib>

CSolenExerciseGraph::CSolenExerciseGraph(HWND wnd, HDC target, const std::string& section, HDC memDC,
                                         HDC memDCCir, HDC memDCBalloon)
    : CSolenBarReader(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_decimals = 1;
  // Saved here because OnChartType overwrites m_barColour2 for daily charts and needs the
  // configured colour back for the other modes.
  m_reachedColour = m_barColour2;
  // While the base constructor runs, virtual calls cannot reach this override, so the scale tables
  // are filled here.
  CSolenExerciseGraph::ReadIniFile(kGraphIniPath);
}

long CSolenExerciseGraph::ReadIniFile(const std::string& path) {
  writeLog(kGraphLogPath, "CSolenExerciseGraph::ReadIniFile");
  const SectionReader ini = SectionOf(path);
  static const char* const kKeys[3][2] = {{"CHARTMAX_DAILY", "CHARTINTERVAL_DAILY"},
                                          {"CHARTMAX_WEEKLY", "CHARTINTERVAL_WEEKLY"},
                                          {"CHARTMAX_MONTHLY", "CHARTINTERVAL_MONTHLY"}};
  for (int mode = 0; mode < 3; ++mode) {
    ScaleTable& table = m_scales[mode];
    table.clear();
    for (int max : ini.WholeList(kKeys[mode][0])) table.emplace_back(max, 1);
    const std::vector<int> intervals = ini.WholeList(kKeys[mode][1]);
    // Pairs by position: maxima 10, 20, 40 with intervals 2, 5 give (10,2), (20,5), (40,1). A
    // maximum without an interval keeps 1, and surplus intervals are ignored.
    for (std::size_t i = 0; i < table.size() && i < intervals.size(); ++i) table[i].second = intervals[i];
  }
  return 0;
}

void CSolenExerciseGraph::OnChartType(int chartType) {
  m_viewMode = GetViewMode(chartType);
  // Single days show neither target line nor reached colour.
  const bool daily = m_viewMode == 0;
  m_barColour2 = daily ? m_barColour : m_reachedColour;
  m_printTarget = daily ? 0 : 1;
  m_printAverage = 0;
}

long CSolenExerciseGraph::ReadDataFile(const std::string& path) {
  static const SolenLayout layout{"CSolenExerciseGraph::ReadDataFile", 100, 6, SolenLayout::Value::Exercise,
                                  SolenLayout::kExerciseTarget};
  return ReadSolenFile(path, layout);
}

int CSolenExerciseGraph::GetGraphMeasure() {
  writeLog(kGraphLogPath, "CSolenExerciseGraph::GetGraphMeasure");
  double largest = 0;
  // Text that is not a number counts as 0, so without usable values the largest stays 0.
  for (const std::string& v : m_values) largest = std::max(largest, std::strtod(v.c_str(), nullptr));
  static const char* const kModeNames[3] = {"ViewMode = DAILY", "ViewMode = WEEKLY", "ViewMode = MONTHLY"};
  if (m_viewMode >= 0 && m_viewMode < 3) {
    writeLog(kGraphLogPath, "%s", kModeNames[m_viewMode]);
    const ScaleTable& table = m_scales[m_viewMode];
    if (!table.empty()) {
      // The first sufficient entry in listed order wins, so maxima must ascend: with 10, 20, 40, a
      // largest value of 12 picks 20, and 55 falls back to 40. An empty table leaves m_max and
      // m_interval as they were.
      auto fits = std::find_if(table.begin(), table.end(), [&](const auto& p) { return p.first >= largest; });
      const auto& chosen = fits != table.end() ? *fits : table.back();
      m_max = chosen.first;
      m_interval = chosen.second;
    }
  }
  writeLog(kGraphLogPath, "valmax[%.2f] Maxvalue[%d] Interval[%.2f]", largest, m_max, m_interval);
  return 0;
}

void CSolenExerciseGraph::DrawTarget() { DrawTargetWithPen(gdi::PS_DASHDOT); }
