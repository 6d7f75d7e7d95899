#include "CWeeklyCircadian.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "ChartCodes.h"
#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphLog.h"
#include "fs/NativePath.h"

// The day comes from the last two characters: "20240506" gives 2024, 5 and 6, a Monday, so 1. An
// impossible date such as "20240230" fails isValid and gives 0.
int WeekdayOf(const std::string& date) {
  if (date.size() < 8) return 0;
  const int y = std::atoi(date.substr(0, 4).c_str());
  const int m = std::atoi(date.substr(4, 2).c_str());
  const int d = std::atoi(date.substr(date.size() - 2).c_str());
  const QDate qd(y, m, d);
  return qd.isValid() ? qd.dayOfWeek() : 0;
}

CWeeklyCircadian::CWeeklyCircadian(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                                   HDC memDCBalloon)
    : m_wnd(wnd), m_target(target) {
  for (auto& day : m_days)
    day = std::make_unique<CCircadianGraph>(wnd, target, section, memDC, memDCCir, memDCBalloon);
}

CWeeklyCircadian::~CWeeklyCircadian() = default;

long CWeeklyCircadian::ReadDataFile(const std::string& path) {
  writeLog(kGraphLogPath, "CWeeklyCircadian::ReadDataFile");
  ResetCircadian();
  std::ifstream file(platform::NativePath(path), std::ios::binary);
  if (!file) {
    writeLogCode(kGraphLogPath, chart::kInterfaceFileNotRead);
    return chart::kInterfaceFileNotRead;
  }
  try {
    std::string line;
    std::getline(file, line);  // the chart type
    if (!std::getline(file, line)) return 0;
    m_firstDate = getCSV(line, 0);
    m_lastDate = getCSV(line, 1);
    m_thresholds = ThresholdsForLanguage(m_days[0]->Lang());
    const int first = WeekdayOf(m_firstDate);
    // A file whose first date is no date fills no row.
    if (first == 0 || !std::getline(file, line)) return 0;  // line 3: the averages
    m_firstWeekday = first;
    // A first date on a Wednesday fills rows 3 to 7; lines after the Sunday are not read.
    for (int row = first; row <= kRows && std::getline(file, line); ++row)
      SetDayData(row, m_thresholds, ParseCircadianDayLine(line));
  } catch (const std::exception&) {
    // Days set before the exception stay in their rows, and the result is still 0.
    writeLog(kGraphLogPath, "CWeeklyCircadian::ReadDataFile catch exception");
  }
  return 0;
}

long CWeeklyCircadian::ReadWeekDataFile(const std::string& path, int week) {
  ResetCircadian();
  std::ifstream file(platform::NativePath(path), std::ios::binary);
  if (!file) {
    writeLogCode(kGraphLogPath, chart::kInterfaceFileNotRead);
    return chart::kInterfaceFileNotRead;
  }
  std::string line;
  std::getline(file, line);  // the chart type
  if (!std::getline(file, line)) return -1;
  m_firstDate = getCSV(line, 0);
  m_lastDate = getCSV(line, 1);
  const double lower = std::strtod(getCSV(line, 3).c_str(), nullptr);
  const double upper = std::strtod(getCSV(line, 4).c_str(), nullptr);
  // A missing or non-numeric field also reads as 0 and so takes the usual value.
  m_thresholds = {lower != 0 ? lower : 4.0, upper != 0 ? upper : 6.0};
  const int first = WeekdayOf(m_firstDate);
  m_firstWeekday = first;
  if (first == 0 || week < 0) return -1;  // no date, or no such week
  int weekNumber = 0, row = first, lastRow = 0, days = 0, daysWithoutData = 0;
  while (std::getline(file, line)) {
    // After Sunday `row` is 8, so the next line is taken as the closing line whatever it holds.
    // With a first date on a Wednesday, five day lines go to rows 3 to 7, the sixth line closes
    // week 0, and the seventh is Monday of week 1.
    if (row > kRows) {  // the line closing a week
      if (weekNumber == week) break;
      ++weekNumber;
      row = 1;
      continue;
    }
    if (weekNumber == week) {
      const CircadianDay day = ParseWeeksDayLine(line);
      SetDayData(row, m_thresholds, day);
      lastRow = row;
      ++days;
      if (day.status == 2 || day.status == 3) ++daysWithoutData;
    }
    ++row;
  }
  // The test also holds as 0 == 0 when the file ended before the wanted week.
  return days == daysWithoutData ? -1 : lastRow;
}

long CWeeklyCircadian::DrawWeek(CRect rect, const std::string& path, int week) {
  const long read = ReadWeekDataFile(path, week);
  if (read == -1) return -1;
  const int h = rect.Height();
  // Edges are computed from the full height, not by adding a rounded row height, so rows meet
  // without gaps: a height of 100 gives edges at 0, 14, 28, 42, 57, 71, 85 and 100.
  for (int k = 1; k <= kRows; ++k) {
    const CRect row(rect.left, rect.top + (k - 1) * h / kRows, rect.right,
                    k == kRows ? rect.bottom : rect.top + k * h / kRows);
    if (DayChart(k).Day().present) {
      DayChart(k).Draw(row, "");
    } else {
      DrawRectangle(m_target, row, gdi::RGB(255, 255, 255), gdi::RGB(255, 255, 255), 0);
    }
  }
  return read == chart::kInterfaceFileNotRead ? read : 0;
}

long CWeeklyCircadian::Initialize(HWND wnd, HDC target, HDC memDC, HDC memDCCir, HDC memDCBalloon) {
  for (auto& day : m_days) day->Initialize(wnd, target, memDC, memDCCir, memDCBalloon);
  m_wnd = wnd;
  m_target = target;
  return 0;
}

long CWeeklyCircadian::Draw(CRect rect, const std::string& path) {
  ReadDataFile(path);
  // The count divides the height below, so it must be at least 1.
  if (m_rowCount < 1) m_rowCount = 1;
  const int n = m_rowCount, h = rect.Height();
  // Before a file placed the rows they start on Monday (and draw blank).
  const int f = m_firstWeekday > 0 ? m_firstWeekday : 1;
  // Clamping gives slots outside the shown span no height, and they are skipped. With f = 3, n = 7
  // and a height of 700, Wednesday takes 0 to 100 and Sunday 400 to 500, while Monday and Tuesday
  // collapse to nothing. With n = 1 the first date's row gets the whole height.
  for (int k = 1; k <= kRows; ++k) {
    const int top = rect.top + std::clamp(k - f, 0, n) * h / n;
    const int bottom = rect.top + std::clamp(k + 1 - f, 0, n) * h / n;
    if (top != bottom) DayChart(k).Draw(CRect(rect.left, top, rect.right, bottom), "");
  }
  return 0;
}

// Dates, thresholds and row count keep their values; a read replaces the first two once it reaches
// those fields.
long CWeeklyCircadian::ResetCircadian() {
  for (auto& day : m_days) day->Clear();
  m_firstWeekday = 0;
  return 0;
}

long CWeeklyCircadian::SetDayData(int row, IntensityThresholds thresholds, const CircadianDay& day) {
  // DayChart would throw for a row outside this range.
  if (row < 1 || row > kRows) return 0;
  DayChart(row).Set(m_wnd, m_target, m_dayRect, day, thresholds, row);
  return 0;
}

void CWeeklyCircadian::Show2Dialog(int flag) {
  for (auto& day : m_days) day->SetSecondTarget(flag);
}

void CWeeklyCircadian::SetDirectOutput(int direct) {
  for (auto& day : m_days) day->SetDirectOutput(direct);
}
