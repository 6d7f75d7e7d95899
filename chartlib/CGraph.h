#pragma once
// Root of every chart: the double buffer (private memory context copied into
// the caller's shared GMemDC), the look common to all charts, the data
// arrays the readers fill, the layout rectangles and the whole-chart
// messages for no records, no data and excluded days.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CIniReader.h"
#include "CText.h"
#include "ChartCodes.h"
#include "GraphTypes.h"
#include "SectionReader.h"

constexpr const char* kGraphIniPath = "..\\conf\\graph.cnf";
// The bytes of a section name kept by the charts that hold it in a fixed-size text.
constexpr std::size_t kShortSectionName = 255;

class CGraph {
 public:
  CGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  virtual ~CGraph();
  CGraph(const CGraph&) = delete;
  CGraph& operator=(const CGraph&) = delete;

  virtual long ClearArrays();
  virtual long ReadDataFile(const std::string& path);
  virtual long ReadIniFile(const std::string& path);
  virtual long Draw(CRect rect, const std::string& path);
  virtual long Redraw();
  virtual long OnClick();
  virtual long OnMouseMove();
  virtual long Initialize(HWND wnd, HDC target, HDC memDC, HDC memDCCir, HDC memDCBalloon);
  virtual void SetCanvasRect();
  virtual void DrawSideBar();
  virtual void SetSideBar();
  virtual void SetTitleRect();
  virtual void DrawTitle();
  virtual std::string FormatDate(int dayIndex);
  virtual long DrawNoRecordsMessage();
  virtual long DrawNoDataMessage();
  virtual long DrawExcludeMessage();

  void BitBlt();
  HDC CreateCompatibleDC(HDC dc);
  void SetDirectOutput(int direct) { m_directOutput = direct; }
  int GetDirectOutput() const { return m_directOutput; }
  HDC GetGMemDC() const { return GMemDC; }
  HDC GetGMemDCCir() const { return GMemDCCir; }
  HDC GetGMemDCBalloon() const { return GMemDCBalloon; }
  static int GetViewMode(int chartType) { return chart::ChartPeriod(chartType); }

  // Read access for tests and the front end.
  int NoRecordsFlag() const { return m_noRecords; }
  int NoDataFlag() const { return m_noData; }
  int ExcludeFlag() const { return m_exclude; }
  const CRect& CanvasRect() const { return m_canvasRect; }
  const CRect& TitleRect() const { return m_titleRect; }
  const CRect& DrawRect() const { return m_drawRect; }
  HDC DrawingDC() const { return m_dc; }
  std::vector<std::int32_t>& DayStatuses() { return m_dayStatus; }
  CStringArray& Values() { return m_values; }
  CStringArray& Dates() { return m_dates; }

 protected:
  // The chart's section of `path` (empty: the chart's settings file), its
  // name cut to `sectionLength` bytes.
  SectionReader SectionOf(const std::string& path, std::size_t sectionLength = std::string::npos) const;
  // Draws one of the three messages centred in the drawing rectangle.
  void DrawMessage(const std::string& message, COLORREF colour);
  // Keeps the drawing rectangle (moved to 0,0 unless drawing directly, its
  // corner kept as the copy's origin) and makes a fresh drawing context and
  // bitmap of its size in place of the previous ones. When the caller paints
  // every pixel (`paintedWhole`), a bitmap of the same size is kept as it is.
  void PrepareDrawingContext(const CRect& rect, bool paintedWhole = false);
  // Draw without the final copy: for charts that draw more and copy once.
  long DrawBackdrop(CRect rect);
  // A font of `points` in the root's face and character set, turned by
  // `escapement` tenths of a degree.
  HFONT MakeFont(int points, int weight, const std::string& face, int escapement = 0) const;
  // Date label of a data line: one date formatted, or " from<span>to".
  std::string PeriodLabel(const std::string& from, const std::string& to) const;
  // A date label on two lines for a narrow column: a period broken after its
  // span ("from<span>" / "to"), one date before its weekday ("mm/dd" /
  // "(weekday)"); a label without either stays on one line.
  std::string TwoLineLabel(const std::string& label) const;
  // A font of `points` (through ChartMulDiv) in the chart's face.
  HFONT PointFont(int points, int escapement = 0, int weight = gdi::FW_NORMAL) const;

  std::string m_noRecordsMessage;
  COLORREF m_noRecordsColour = 0;
  std::string m_noDataMessage;
  COLORREF m_noDataColour = 0;
  std::string m_excludeMessage;
  COLORREF m_excludeColour = 0;
  int m_noRecords = 0;
  int m_exclude = 0;
  int m_noData = 0;
  HWND m_wnd = nullptr;
  HDC m_target = nullptr;
  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;
  int m_bitmapWidth = 0, m_bitmapHeight = 0;
  HGDIOBJ m_replacedBitmap = nullptr;
  std::string m_locale;
  std::string m_dateFormatKey;
  std::string m_dateSpan;
  std::string m_face;
  int m_charSet = 0;
  int m_secondTarget = 0;
  int m_lang = 0;
  CIniReader m_ini{kGraphIniPath};
  std::string m_section;
  CRect m_drawRect;
  CRect m_titleRect;
  CRect m_canvasRect;
  CRect m_sideBarRect;
  int m_originX = 0;
  int m_originY = 0;
  COLORREF m_baseColour = 0;
  COLORREF m_canvasColour = 0;
  COLORREF m_penColour = 0;
  COLORREF m_sideBarColour = 0;
  CText m_title;
  CStringArray m_values;
  CStringArray m_dates;
  CStringArray m_periodStartDates;
  int m_clickEnabled = 1;
  int m_mouseOverEnabled = 1;
  int m_targetSize = 10;
  int m_valueSize = 14;
  std::vector<std::int32_t> m_dayStatus;
  int m_titleSpacing = 3;
  int m_messageSize = 32;
  int m_coach = 0;
  int m_directOutput = 0;
  HDC GMemDC = nullptr;
  HDC GMemDCCir = nullptr;
  HDC GMemDCBalloon = nullptr;

 private:
  HFONT FontOfHeight(int height, int weight, const std::string& face, int escapement) const;
  void FreeDrawingContext();
  void EvaluateDayStatuses();
  long ReadRootIni(const std::string& path);
};
