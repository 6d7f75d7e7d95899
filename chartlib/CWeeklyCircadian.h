#pragma once
// The 24-hour activity chart (chart type 5): seven one-day rows, Monday to
// Sunday, filled from a type-5 chart interface file starting at the row of
// the first date's weekday, drawn one under another. The front end keeps one
// for its window (seven rows, one frame height each) and builds short-lived
// ones with one row for bitmap files and printed pages.
#include <array>
#include <memory>

#include "CCircadianGraph.h"

class CWeeklyCircadian {
 public:
  static constexpr int kRows = 7;

  CWeeklyCircadian(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  virtual ~CWeeklyCircadian();
  CWeeklyCircadian(const CWeeklyCircadian&) = delete;
  CWeeklyCircadian& operator=(const CWeeklyCircadian&) = delete;

  // Reads a type-5 file into the rows. 0, or 210 when it cannot be opened.
  virtual long ReadDataFile(const std::string& path);
  virtual long Initialize(HWND wnd, HDC target, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  // Reads the file and draws the rows into `rect`, each rect height / row
  // count high, the first date's row at the top. Returns 0.
  virtual long Draw(CRect rect, const std::string& path);
  // Empties every row (and the first-row weekday), so that a row the next
  // file does not fill draws blank.
  virtual long ResetCircadian();
  // Hands one day to the row of `row` (1 Monday .. 7 Sunday); any other row
  // changes nothing.
  virtual long SetDayData(int row, IntensityThresholds thresholds, const CircadianDay& day);
  // The multi-week variant (nothing in the program calls it). A file of
  // several weeks: line 1 the chart type, line 2 the first and last date and
  // (fields 3 and 4) the intensity thresholds, 0 for the usual 4.0 and 6.0;
  // then day lines (ParseWeeksDayLine) from the first date's weekday to
  // Sunday, a line that closes the week, Monday to Sunday, a closing line,
  // and so on.
  // Reads week `week` (0 the first) into the rows; the other weeks' days
  // reach no row. Returns the last row the week filled, -1 when the file
  // has no such week or every day of it is one without data (status 2 or
  // 3), or 210 when the file cannot be opened.
  virtual long ReadWeekDataFile(const std::string& path, int week);
  // Reads week `week` and draws it into `rect` in seven rows of equal
  // height, Monday at the top: each row a day of the week filled is drawn
  // by its day chart, every other row is painted white. Returns 0, -1 when
  // the week has no day with data (nothing drawn), or 210 when the file
  // cannot be opened (every row white).
  virtual long DrawWeek(CRect rect, const std::string& path, int week);

  // With 1 the rows copy their drawing into GMemDCCir instead of GMemDC.
  void Show2Dialog(int flag);
  // Direct output: the rows draw straight into the target (bitmaps, pages).
  void SetDirectOutput(int direct);
  void SetRowCount(int rows) { m_rowCount = rows; }
  int RowCount() const { return m_rowCount; }
  // The shared memory contexts as the rows keep them.
  HDC GetGMemDC() const { return m_days[0]->GetGMemDC(); }
  HDC GetGMemDCCir() const { return m_days[0]->GetGMemDCCir(); }
  HDC GetGMemDCBalloon() const { return m_days[0]->GetGMemDCBalloon(); }

  // Read access for the front end and tests.
  CCircadianGraph& DayChart(int row) { return *m_days.at(static_cast<std::size_t>(row - 1)); }
  int FirstRowWeekday() const { return m_firstWeekday; }
  const std::string& FirstDate() const { return m_firstDate; }
  const std::string& LastDate() const { return m_lastDate; }
  IntensityThresholds Thresholds() const { return m_thresholds; }

 private:
  HWND m_wnd = nullptr;
  HDC m_target = nullptr;
  CRect m_dayRect;
  std::array<std::unique_ptr<CCircadianGraph>, kRows> m_days;
  int m_firstWeekday = 0;  // 1 Monday .. 7 Sunday; 0 before a file was read
  std::string m_firstDate;
  std::string m_lastDate;
  IntensityThresholds m_thresholds{4.0, 6.0};
  int m_rowCount = kRows;
};

// Weekday of a "yyyymmdd" date, Monday 1 to Sunday 7; 0 when it is no date.
int WeekdayOf(const std::string& date);
