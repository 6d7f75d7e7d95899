/*
 * Provides what a chart is drawn in: the common settings, an off-screen context with its bitmap,
 * and the parts painted before the data. Draw runs DrawBackdrop, which prepares the context, fills
 * the base colour, places side bar, title and canvas in that order, and writes a message if the
 * day statuses call for one; BitBlt then copies the picture to a shared context at the original
 * corner. With direct output the target itself is painted, and neither bitmap nor copy is made.
 * Fonts from the font helpers belong to the caller, who must delete them.
 */
#include "CGraph.h"

#include "GraphText.h"
#include <algorithm>

#include "DrawFunctions.h"
#include "GraphDate.h"

CGraph::CGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir, HDC memDCBalloon)
    : m_wnd(wnd),
      m_target(target),
      m_section(section),
      m_title("Title", 20, 0, "", 0, 0, gdi::FW_BOLD, 0, 0, 0, gdi::DEFAULT_CHARSET, 0, 0, 2, 49),
      GMemDC(memDC),
      GMemDCCir(memDCCir),
      GMemDCBalloon(memDCBalloon) {
  // Virtual calls do not reach a derived class from here, so a derived chart has to read its own
  // keys later.
  CGraph::ReadIniFile(kGraphIniPath);
}

CGraph::~CGraph() { FreeDrawingContext(); }

void CGraph::FreeDrawingContext() {
  // With direct output m_dc is the caller's own context and must not be deleted here.
  if (m_directOutput) return;
  if (m_dc) {
    // GDI does not delete a bitmap that is still selected, so the former one goes back in before
    // the context and the bitmap are released.
    if (m_replacedBitmap) gdi::SelectObject(m_dc, m_replacedBitmap);
    gdi::DeleteDC(m_dc);
    m_dc = nullptr;
  }
  m_replacedBitmap = nullptr;
  if (m_bitmap) {
    gdi::DeleteObject(m_bitmap);
    m_bitmap = nullptr;
  }
}

long CGraph::ClearArrays() {
  m_values.clear();
  m_dates.clear();
  m_periodStartDates.clear();
  m_dayStatus.clear();
  return 0;
}

long CGraph::ReadDataFile(const std::string&) { return 0; }

long CGraph::ReadIniFile(const std::string& path) { return ReadRootIni(path); }

SectionReader CGraph::SectionOf(const std::string& path, std::size_t sectionLength) const {
  return SectionReader(m_ini, path, CutText(m_section, sectionLength));
}

long CGraph::ReadRootIni(const std::string& path) {
  const SectionReader ini = SectionOf(path);
  const SectionReader common = ini.Section(kCommonSection);
  m_lang = common.Number("LANG");
  m_locale = common.Text("LOCALE");
  m_canvasColour = common.Colour("CANVASCOLOR_RGB");
  m_baseColour = common.Colour("BASECOLOR_RGB");
  m_penColour = common.Colour("PENCOLOR_RGB");
  m_sideBarColour = ini.Colour("SIDEBARCOLOR_RGB");
  m_title.text = ini.Text("TITLELABEL");
  m_title.colour = ini.Colour("TITLECOLOR_RGB");
  m_title.size = ini.Number("TITLESIZE");
  m_charSet = common.Number("CHARSET");
  m_face = common.Text("FONT");
  // The title borrows the common face and character set, so those are read first.
  m_title.face = m_face;
  m_title.charSet = static_cast<DWORD>(m_charSet);
  m_dateFormatKey = common.Text("GRAPH_DATE_FORMAT_TYPE");
  m_dateSpan = common.Text("GRAPH_DATE_FORMAT_SPAN");
  m_excludeColour = common.Colour("EXCLUDE_COLOR_RGB");
  m_noDataColour = common.Colour("NODATA_COLOR_RGB");
  m_noRecordsColour = common.Colour("NORECORDS_COLOR_RGB");
  m_noRecordsMessage = common.Text("NORECORDS_MESSAGE");
  m_noDataMessage = common.Text("NODATA_MESSAGE");
  m_excludeMessage = common.Text("EXCLUDE_MESSAGE");
  // The marker is replaced together with its spaces: "No data __n__ today" becomes two lines
  // without stray blanks.
  for (std::string* m : {&m_noRecordsMessage, &m_noDataMessage, &m_excludeMessage}) ReplaceAll(*m, " __n__ ", "\n");
  m_valueSize = common.Number("VALUESIZE", 14);
  m_targetSize = common.Number("TARGETSIZE", 10);
  m_coach = common.Number("COACH");
  return 0;
}

long CGraph::Draw(CRect rect, const std::string&) {
  const long rc = DrawBackdrop(rect);
  if (rc == 0) BitBlt();
  return rc;
}

long CGraph::DrawBackdrop(CRect rect) {
  if (!m_target) return chart::kDrawNoTarget;
  try {
    // The base colour covers the whole bitmap, so a kept one needs no clearing.
    PrepareDrawingContext(rect, true);
    DrawRectangle(m_dc, m_drawRect, m_baseColour, m_baseColour, 0);
    // The order matters: the side bar's right edge places the title, and the measured title height
    // places the canvas top.
    DrawSideBar();
    DrawTitle();
    SetCanvasRect();
    EvaluateDayStatuses();
    DrawNoRecordsMessage();
    DrawNoDataMessage();
    DrawExcludeMessage();
    return 0;
  } catch (...) {
    return chart::kDrawException;
  }
}

void CGraph::PrepareDrawingContext(const CRect& rect, bool paintedWhole) {
  m_drawRect = rect;
  if (!m_directOutput) {
    m_originX = rect.left;
    m_originY = rect.top;
    m_drawRect.MoveToXY(0, 0);
  }
  const int width = m_drawRect.Width(), height = m_drawRect.Height();
  HBITMAP kept = nullptr;
  // A bitmap is reused only at the same size and for a caller that repaints it whole, since its
  // old pixels remain. Taking it out of m_bitmap saves it from FreeDrawingContext, which still
  // deselects it so that the new context can take it.
  if (paintedWhole && !m_directOutput && m_bitmap && m_bitmapWidth == width && m_bitmapHeight == height) {
    kept = m_bitmap;
    m_bitmap = nullptr;  // not freed with the context
  }
  FreeDrawingContext();
  m_dc = CreateCompatibleDC(m_target);
  if (!m_directOutput) {
    m_bitmap = kept ? kept : gdi::CreateCompatibleBitmap(m_target, width, height);
    m_bitmapWidth = m_bitmap ? width : 0;
    m_bitmapHeight = m_bitmap ? height : 0;
    m_replacedBitmap = m_bitmap ? gdi::SelectObject(m_dc, m_bitmap) : nullptr;
  }
}

long CGraph::Redraw() { return 0; }
long CGraph::OnClick() { return 0; }
long CGraph::OnMouseMove() { return 0; }

long CGraph::Initialize(HWND wnd, HDC target, HDC memDC, HDC memDCCir, HDC memDCBalloon) {
  m_wnd = wnd;
  m_target = target;
  // A null shared context leaves the present one in place, while window and target are replaced in
  // any case.
  if (memDC) GMemDC = memDC;
  if (memDCCir) GMemDCCir = memDCCir;
  if (memDCBalloon) GMemDCBalloon = memDCBalloon;
  return 0;
}

void CGraph::SetCanvasRect() {
  m_canvasRect = m_drawRect;
  // A title 24 high with spacing 3 moves the top down by 24 * 3 / 2 = 36.
  m_canvasRect.top += (m_titleRect.bottom - m_titleRect.top) * m_titleSpacing / 2;
  m_canvasRect.right -= m_drawRect.Width() / 50;
  gdi::RECT calc = m_drawRect;
  gdi::DrawTextExA(m_dc, "99999 999", &calc, gdi::DT_CALCRECT);
  m_canvasRect.left = m_sideBarRect.right + (calc.right - calc.left);
  m_canvasRect.bottom -= m_drawRect.Height() / 20;
}

void CGraph::DrawSideBar() { SetSideBar(); }

void CGraph::SetSideBar() {
  m_sideBarRect = CRect(m_drawRect.left, m_drawRect.top, m_drawRect.left + 1, m_drawRect.bottom);
}

// Gives only a starting rectangle; DrawTitle replaces it with the measured one.
void CGraph::SetTitleRect() {
  m_titleRect = CRect(m_sideBarRect.right + 1, m_drawRect.top + 1, m_drawRect.left + 30, m_drawRect.bottom - 1);
}

HFONT CGraph::FontOfHeight(int height, int weight, const std::string& face, int escapement) const {
  // Escapement and orientation get the same angle, as GDI requires in its default graphics mode.
  return gdi::CreateFontA(height, 0, escapement, escapement, weight, 0, 0, 0, static_cast<DWORD>(m_charSet), 0, 0,
                          2, 49, face.c_str());
}

HFONT CGraph::MakeFont(int points, int weight, const std::string& face, int escapement) const {
  // The minus sign asks for character height rather than cell height: 20 points at 96 dots per
  // inch give -27.
  return FontOfHeight(-gdi::MulDiv(points, gdi::GetDeviceCaps(m_dc, gdi::LOGPIXELSY), 72), weight, face, escapement);
}

HFONT CGraph::PointFont(int points, int escapement, int weight) const {
  return FontOfHeight(-ChartMulDiv(points, gdi::GetDeviceCaps(m_dc, gdi::LOGPIXELSY), 72), weight, m_face,
                      escapement);
}

void CGraph::DrawTitle() {
  SetTitleRect();
  const std::string text = CutText(m_title.GetText(), 255);
  HFONT font = MakeFont(m_title.size, gdi::FW_BOLD, m_title.face);
  HGDIOBJ old = gdi::SelectObject(m_dc, font);
  gdi::SetBkMode(m_dc, m_title.bkMode);
  gdi::SetTextColor(m_dc, m_title.colour);
  gdi::RECT rc = m_titleRect;
  gdi::DrawTextExA(m_dc, text, &rc, gdi::DT_CALCRECT | gdi::DT_SINGLELINE);
  m_titleRect = rc;
  // A title in the base colour is not drawn, yet its measured height still places the canvas.
  if (m_baseColour != m_title.colour) gdi::DrawTextExA(m_dc, text, &rc, gdi::DT_SINGLELINE);
  gdi::SelectObject(m_dc, old);
  gdi::DeleteObject(font);
  gdi::SetTextColor(m_dc, 0);
}

std::string CGraph::FormatDate(int dayIndex) {
  if (dayIndex < 0 || dayIndex >= static_cast<int>(m_dates.size())) return {};
  return FormatDateEx(m_dates[dayIndex], m_dateFormatKey, m_locale);
}

std::string CGraph::PeriodLabel(const std::string& from, const std::string& to) const {
  if (from == to) return FormatDateEx(from, m_dateFormatKey, m_locale);
  return " " + FormatDateEx(from, m_dateFormatKey, m_locale) + m_dateSpan +
         FormatDateEx(to, m_dateFormatKey, m_locale);
}

std::string CGraph::TwoLineLabel(const std::string& label) const {
  // With the span "~", " 01/05~01/11" is cut after 6 characters into "01/05~" and "01/11", and
  // "01/05(Mon)" before the bracket at 5. A cut at either end would leave an empty line, so the
  // label is then returned unchanged.
  const std::size_t begin = label.find_first_not_of(' ');
  if (begin == std::string::npos) return label;
  const std::string text = label.substr(begin);
  std::size_t cut = m_dateSpan.empty() ? std::string::npos : text.find(m_dateSpan);
  if (cut != std::string::npos) cut += m_dateSpan.size();
  else cut = text.find('(');
  if (cut == std::string::npos || cut == 0 || cut >= text.size()) return label;
  return text.substr(0, cut) + "\n" + text.substr(cut);
}

void CGraph::EvaluateDayStatuses() {
  // all_of is true for an empty list, so without this branch all three flags would be set.
  if (m_dayStatus.empty()) {
    m_noRecords = 1;
    m_noData = 0;
    m_exclude = 0;
    return;
  }
  auto all = [&](auto pred) { return std::all_of(m_dayStatus.begin(), m_dayStatus.end(), pred) ? 1 : 0; };
  m_noRecords = all([](std::int32_t s) { return s == 4; });
  m_noData = all([](std::int32_t s) { return s == 2 || s == 3; });
  // Statuses 2 and 3 count here too: days of 1 and 2 mixed are excluded, while days of 2 alone set
  // both flags, and DrawExcludeMessage then gives way to the no-data message.
  m_exclude = all([](std::int32_t s) { return s == 1 || s == 2 || s == 3; });
}

void CGraph::DrawMessage(const std::string& message, COLORREF colour) {
  HFONT font = MakeFont(m_messageSize, gdi::FW_NORMAL, m_face);
  HGDIOBJ old = gdi::SelectObject(m_dc, font);
  const std::string text = CutText(message, 510);
  gdi::SetTextColor(m_dc, colour);
  gdi::RECT calc = m_drawRect;
  gdi::DrawTextExA(m_dc, text, &calc, gdi::DT_CALCRECT | gdi::DT_CENTER | gdi::DT_VCENTER);
  const int textHeight = calc.bottom - calc.top;
  gdi::RECT rc = m_drawRect;
  // DT_VCENTER works only on single-line text, so the rectangle is shifted instead: a height of
  // 600 and a text of 80 give 300 - 40 = 260.
  const int shift = m_drawRect.Height() / 2 - textHeight / 2;
  rc.top += shift;
  rc.bottom += shift;
  gdi::DrawTextExA(m_dc, text, &rc, gdi::DT_CENTER | gdi::DT_VCENTER);
  gdi::SetTextColor(m_dc, 0);
  gdi::SelectObject(m_dc, old);
  gdi::DeleteObject(font);
}

long CGraph::DrawNoRecordsMessage() {
  if (m_noRecords != 1) return 0;
  gdi::SetBkMode(m_dc, gdi::TRANSPARENT);
  DrawMessage(m_noRecordsMessage, m_noRecordsColour);
  gdi::SetBkMode(m_dc, gdi::OPAQUE);
  return -1;
}

long CGraph::DrawNoDataMessage() {
  if (m_noData == 1) DrawMessage(m_noDataMessage, m_noDataColour);
  return 0;
}

long CGraph::DrawExcludeMessage() {
  if (m_exclude == 1 && m_noData != 1 && m_noRecords != 1) DrawMessage(m_excludeMessage, m_excludeColour);
  return 0;
}

void CGraph::BitBlt() {
  if (m_directOutput) return;
  HDC dest = m_secondTarget == 1 ? GMemDCCir : GMemDC;
  gdi::BitBlt(dest, m_originX, m_originY, m_drawRect.Width(), m_drawRect.Height(), m_dc, 0, 0, gdi::SRCCOPY);
}

HDC CGraph::CreateCompatibleDC(HDC dc) { return m_directOutput ? dc : gdi::CreateCompatibleDC(dc); }
