/*
 * Reads one line per day, sorts the days into four quadrants by steps and active minutes against
 * two targets, and draws the coloured square with its scales, captions, legend and percentage box.
 * ReadDataFile fills parallel arrays and ends in CountDays, which uses the axes, so SetAxes has to
 * come before the read for its targets to count. While drawing, DrawCanvas computes m_square
 * first, and the box, legend and captions are then placed around it.
 */
#include "CSquareGraph.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "ChartCodes.h"
#include "DrawFunctions.h"
#include "GraphCsv.h"
#include "GraphDraw.h"
#include "SettingRanges.h"
#include "GraphLog.h"
#include "GraphText.h"
#include "fs/NativePath.h"

namespace {

// The leading decimal digits after an optional sign; 0 for none.
int WholeNumber(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

std::string Format(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

std::string FormatInt(int v) { return std::to_string(v); }

}  // namespace

CSquareGraph::CSquareGraph(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                           HDC memDCBalloon)
    : CGraph(wnd, target, section, memDC, memDCCir, memDCBalloon) {
  m_titleSpacing = 5;
  m_messageSize = 24;
  // Inside a constructor this runs the reader of this class, not an override in a derived one.
  ReadIniFile(kGraphIniPath);
}

CSquareGraph::~CSquareGraph() = default;

long CSquareGraph::ClearArrays() {
  m_steps.clear();
  m_energy.clear();
  m_levelMinutes.clear();
  return 0;
}

long CSquareGraph::ReadIniFile(const std::string& path) {
  const SectionReader ini = SectionOf(path);
  m_pointSize = ini.Number("POINTSIZE");
  m_point = ini.Text("POINT");
  m_avePoint = ini.Text("AVE_POINT");
  // The key spellings here and below are a contract with the ini file, odd ones included; changing
  // one here has to go with the same change there.
  m_quadrantColour[LeftUpper] = ini.Colour("LEFTUPPERR_COLOR_RGB");
  m_quadrantColour[RightUpper] = ini.Colour("RIHGTUPPER_COLOR_RGB");
  m_quadrantColour[LeftLower] = ini.Colour("LEFTLOWER_COLOR_RGB");
  m_quadrantColour[RightLower] = ini.Colour("RIHGTLOWER_COLOR_RGB");
  m_quadrantLabel[LeftUpper] = ini.Text("LEFTUPPERR_LABEL");
  m_quadrantLabel[RightUpper] = ini.Text("RIHGTUPPER_LABEL");
  m_quadrantLabel[LeftLower] = ini.Text("LEFTLOWER_LABEL");
  m_quadrantLabel[RightLower] = ini.Text("RIHGTLOWER_LABEL");
  m_vCaption = ini.Text("VAXSLABEL");
  m_hCaption = ini.Text("HAXSLABEL");
  m_textSize = ini.Number("VAXSSIZE");
  m_hAxsSize = ini.Number("HAXSSIZE");
  m_targetLabel = ini.Text("TARGETLABEL");
  m_averageLabel = ini.Text("AVERAGELABEL");
  m_targetColour = ini.Colour("TARGET_COLOR_RGB");
  m_averageColour = ini.Colour("AVERAGE_COLOR_RGB");
  m_leftSpace = ini.Text("LEFT_SPACE");
  m_rightSpace = ini.Text("RIGHT_SPACE");
  // CountDays divides by this value, so it is held at 1 or more.
  m_stepsPerUnit = std::max(1, ini.Number("HAXSSTEPS_PER_UNIT", 1));
  return 0;
}

void CSquareGraph::SetAxes(const Axis& vertical, const Axis& horizontal) {
  auto sane = [](Axis a) {
    // The range is repaired before the step because the step may be derived from it: min 10, max
    // 10, step 0 becomes max 11 and step 1 before BoundedInterval is applied. A range above zero
    // also keeps the divisions in DrawCanvas valid. The target is not adjusted, so the caller must
    // keep it within the range.
    if (a.max <= a.min) a.max = a.min + 1;
    if (a.step < 1) a.step = a.max - a.min;
    a.step = static_cast<int>(BoundedInterval(a.min, a.max, a.step));
    return a;
  };
  m_v = sane(vertical);
  m_h = sane(horizontal);
}

// The order is column by column, unlike the row-by-row Quadrant enum, so these indices cannot be
// used as Quadrant values. Draw reads the file again, so counts set here last only until then.
void CSquareGraph::SetQuadrantCounts(int leftUpper, int leftLower, int rightUpper, int rightLower) {
  m_counts[0] = leftUpper;
  m_counts[1] = leftLower;
  m_counts[2] = rightUpper;
  m_counts[3] = rightLower;
}

long CSquareGraph::ReadDataFile(const std::string& path) {
  writeLog(kGraphLogPath, "CSquareGraph::ReadDataFile");
  // Zeroed before the file is opened, so a failed open leaves no counts, although the day arrays
  // still hold the last read.
  std::fill(std::begin(m_counts), std::end(m_counts), 0);
  std::ifstream in(platform::NativePath(path));
  if (!in) return chart::kReadFileNotOpened;
  try {
    ClearArrays();
    // ClearArrays does not touch m_dayStatus. Left uncleared, it would outgrow the other arrays
    // and CountDays would index past their ends.
    m_dayStatus.clear();
    std::string line1, line2, line3, line;
    std::getline(in, line1);
    std::getline(in, line2);
    // Field 9 of the first line decides where the level and heading come from: if it is empty,
    // both are taken from the second line.
    if (getCSV(line1, 9).empty()) {
      m_minimumLevel = WholeNumber(getCSV(line2, 21));
      m_headingCaption = getCSV(line2, 20);
    } else {
      m_minimumLevel = WholeNumber(getCSV(line1, 10));
      m_headingCaption = getCSV(line1, 9);
    }
    // Stays empty when neither heading line supplies the targets; the day loop then takes them
    // from each day line, and the last line read wins.
    std::string header[2];
    if (getCSV(line1, 7).empty()) {
      if (getCSV(line2, 9) != "0") {
        header[0] = getCSV(line2, 5);
        header[1] = getCSV(line2, 6);
      }
    } else if (getCSV(line1, 15) == "1") {
      header[0] = getCSV(line1, 7);
      header[1] = getCSV(line1, 8);
    }
    std::getline(in, line3);
    m_headingValues[0] = getCSV(line3, 1);
    m_headingValues[1] = getCSV(line3, 4);
    m_headingValues[2] = getCSV(line3, 2);
    while (std::getline(in, line)) {
      // With CRLF line ends the carriage return would otherwise be handed to getCSV as part of the
      // last field.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      m_dayStatus.push_back(WholeNumber(getCSV(line, 0)));
      m_steps.push_back(getCSV(line, 5));
      m_energy.push_back(getCSV(line, 11));
      double sum = 0;
      // Level n is stored in field 14 + n, up to level 9 in field 23. A minimum level of 4
      // therefore adds fields 18 to 23, and a level above 9 adds nothing.
      for (int f = 14 + m_minimumLevel; f <= 23; ++f) {
        const double v = std::atof(getCSV(line, f).c_str());
        if (v > 0) sum += v;
      }
      // Fifteen units make one minute: a sum of 450 is stored as "30.0" and 449 as "29.9".
      // CountDays reads this rounded text back, not the exact sum.
      m_levelMinutes.push_back(Format("%-.1f", sum * (1.0 / 15)));
      if (header[0].empty()) {
        m_targetText[0] = getCSV(line, 9);
        m_targetText[1] = getCSV(line, 26) == "0" ? getCSV(line2, 6) : getCSV(line, 3);
      } else {
        m_targetText[0] = header[0];
        m_targetText[1] = header[1];
      }
    }
    CountDays();
    return 0;
  } catch (...) {
    return chart::kReadException;
  }
}

// Adds to m_counts without resetting them, so the caller must zero them first. Days with a
// non-zero status or no steps are left out.
void CSquareGraph::CountDays() {
  for (std::size_t d = 0; d < m_dayStatus.size(); ++d) {
    if (m_dayStatus[d] != 0 || m_steps[d].empty()) continue;
    const double x = std::atof(m_steps[d].c_str()) / m_stepsPerUnit;
    const double y = std::atof(m_levelMinutes[d].c_str());
    const bool right = x >= m_h.target, upper = y >= m_v.target;
    // With 1000 steps per unit and targets of 8 and 20, a day of 9000 steps and 12.0 minutes gives
    // x = 9 and y = 12, which is right and lower, so index 3 goes up.
    ++m_counts[right ? (upper ? 2 : 3) : (upper ? 0 : 1)];
  }
}

// The caller owns the font and must select the old one back before deleting it. Escapement is in
// tenths of a degree, so 900 turns text upright.
HFONT CSquareGraph::MakeTextFont(int size, int escapement) const {
  // A negative height asks for the character height rather than the cell height; 12 points at 96
  // dots per inch gives -16.
  const int height = -ChartMulDiv(size, gdi::GetDeviceCaps(m_dc, gdi::LOGPIXELSY), 72);
  return gdi::CreateFontA(height, 0, escapement, 0, gdi::FW_NORMAL, 0, 0, 0, static_cast<DWORD>(m_charSet), 0, 0,
                          2, 49, m_face.c_str());
}

// Counting is already finished when GetGraphMeasure runs, so an override that changes the axes
// there does not alter the counts. DrawCanvas must precede the other drawing steps because they
// read m_square. The final copy also happens when only the no-records message was drawn.
long CSquareGraph::Draw(CRect rect, const std::string& path) {
  ReadDataFile(path);
  GetGraphMeasure();
  const long rc = CGraph::Draw(rect, path);
  if (rc != 0) return rc;
  if (DrawNoRecordsMessage() == 0) {
    DrawCanvas();
    DrawTargetAverage();
    DrawPoints();
    DrawVAxsLabel();
    DrawHAxsLabel();
    DrawSecExs();
    DrawNoDataMessage();
    DrawExcludeMessage();
  }
  BitBlt();
  return 0;
}

long CSquareGraph::DrawCanvas() {
  HFONT font = MakeTextFont(m_textSize, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font);
  const gdi::SIZE left = MeasureText(m_dc, m_leftSpace, 0);
  const gdi::SIZE right = MeasureText(m_dc, m_rightSpace, 0);
  const int Lh = left.cy, F = m_titleSpacing;
  const CRect& d = m_drawRect;
  // With a text height of 16, a spacing of 5 and a picture 400 high, s starts at 400 - 16 * 5 =
  // 320. If the square's top is at 70, it must end by 352, so it shrinks through 304 and 288 to
  // 272, provided the width allows that.
  int s = d.bottom - d.top - Lh * (F / 2 + 3);
  // Shrinks by the left space's height until the square fits; a height of 0
  // would never end, so it shrinks by one pixel then, and never below 0.
  // The square is fitted from where it is drawn (its own top and left), so
  // the scale and caption under it stay inside the picture.
  const int CT = m_titleRect.bottom + (m_titleRect.bottom - m_titleRect.top) * F / 2;
  const int CL = m_sideBarRect.right + left.cx;
  const int shrink = std::max(1, Lh);
  while (s > 0 && (CT + s > d.bottom - 3 * Lh || CL + s > d.right - right.cx)) s = std::max(0, s - shrink);
  m_square = CRect(CL, CT, CL + s, CT + s);
  const CRect& q = m_square;
  DrawRectangle(m_dc, q, m_canvasColour, m_canvasColour, 1);
  // Multiplying before dividing keeps the integer result exact to the pixel: left 100, width 300
  // and target 50 on a scale of 0 to 100 give 250. The vertical line is measured up from the
  // bottom, since y grows downwards.
  const int xs = q.left + q.Width() * (m_h.target - m_h.min) / (m_h.max - m_h.min);
  const int ys = q.bottom - q.Height() * (m_v.target - m_v.min) / (m_v.max - m_v.min);
  m_quadrantRect[LeftUpper] = CRect(q.left, q.top, xs, ys);
  m_quadrantRect[RightUpper] = CRect(xs, q.top, q.right, ys);
  m_quadrantRect[LeftLower] = CRect(q.left, ys, xs, q.bottom);
  m_quadrantRect[RightLower] = CRect(xs, ys, q.right, q.bottom);
  for (Quadrant k : {LeftUpper, RightUpper, LeftLower, RightLower})
    DrawRectangle(m_dc, m_quadrantRect[k], m_quadrantColour[k], m_quadrantColour[k], 1);
  // The maximum gets a number only when the step divides the range: 0 to 100 by 30 ends at 90.
  for (int v = m_v.min; v <= m_v.max; v += m_v.step) {
    const std::string t = FormatInt(v);
    const gdi::SIZE sz = MeasureText(m_dc, t, 0);
    const int top = q.bottom - q.Height() * (v - m_v.min) / (m_v.max - m_v.min) - sz.cy / 2;
    gdi::RECT rc{q.left - 10 - sz.cx, top, q.left - 10, top + sz.cy};
    gdi::DrawTextExA(m_dc, t, &rc, gdi::DT_RIGHT);
  }
  for (int v = m_h.min; v <= m_h.max; v += m_h.step) {
    const std::string t = FormatInt(v);
    const gdi::SIZE sz = MeasureText(m_dc, t, 0);
    const int leftX = q.left + q.Width() * (v - m_h.min) / (m_h.max - m_h.min) - sz.cx / 2;
    gdi::RECT rc{leftX, q.bottom, leftX + sz.cx, q.bottom + sz.cy};
    gdi::DrawTextExA(m_dc, t, &rc, 0);
  }
  gdi::SelectObject(m_dc, old);
  gdi::DeleteObject(font);
  return 0;
}

// The total is a divisor, so at least one count must be above zero; DrawPoints checks this before
// calling.
void CSquareGraph::PercentTexts(const int counts[4], std::string out[4]) {
  const double total = counts[0] + counts[1] + counts[2] + counts[3];
  int largest = 0;
  for (int i = 1; i < 4; ++i)
    if (counts[i] > counts[largest]) largest = i;
  for (int i = 0; i < 4; ++i) out[i] = Format("%-.1f%% ", 100.0 * counts[i] / total);
  double rest = 100;
  for (int i = 0; i < 4; ++i)
    if (i != largest) rest -= std::atof(out[i].c_str());
  // The largest share takes what the other rounded texts leave, so that the four add up to 100.
  // Counts 1, 1, 1, 0 give 33.4, 33.3, 33.3 and 0.0, the first of equal counts being taken as the
  // largest.
  out[largest] = Format("%.1f%% ", rest);
}

long CSquareGraph::DrawPoints() {
  if (m_pointsFlag != 1) return 0;
  const CRect& q = m_square;
  const CRect& d = m_drawRect;
  const int h0 = MeasureText(m_dc, "0000% ", 0).cy;
  const int X1 = q.right + 10, X2 = d.right - d.Width() / 20;
  const int Y1 = q.bottom - static_cast<int>(2.4 * h0), Y2 = q.bottom;
  const int Xm = (X1 + X2) / 2, Ym = (Y1 + Y2) / 2;
  const int total = m_counts[0] + m_counts[1] + m_counts[2] + m_counts[3];
  HFONT font = MakeTextFont(m_textSize + 1, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font);
  if (total > 0) {
    std::string texts[4];
    PercentTexts(m_counts, texts);
    // counts: left-upper, left-lower, right-upper, right-lower
    const CRect cells[4] = {CRect(X1, Y1, Xm, Ym), CRect(X1, Ym, Xm, Y2), CRect(Xm, Y1, X2, Ym),
                            CRect(Xm, Ym, X2, Y2)};
    // Translates count order to enum order. Using i directly would give the left-lower share the
    // right-upper colour, and the other way round.
    const Quadrant colourOf[4] = {LeftUpper, LeftLower, RightUpper, RightLower};
    for (int i = 0; i < 4; ++i) {
      const COLORREF c = m_quadrantColour[colourOf[i]];
      DrawRectangle(m_dc, cells[i], c, c, 1);
      DrawTextVCenter(m_dc, cells[i], texts[i], gdi::DT_RIGHT);
    }
  }
  gdi::SelectObject(m_dc, old);
  gdi::DeleteObject(font);
  // Frame and dividers come after the cells so that the fills do not cover them; without any
  // counted day they form an empty box.
  DrawTransParentRectangle(m_dc, CRect(X1, Y1, X2, Y2), gdi::RGB(255, 255, 255), gdi::RGB(0, 0, 0), 1);
  HPEN dotted = gdi::CreatePen(gdi::PS_DOT, 1, gdi::RGB(0, 0, 0));
  DrawLine(m_dc, CPoint(X1, Ym), CPoint(X2, Ym), dotted);
  DrawLine(m_dc, CPoint(Xm, Y1), CPoint(Xm, Y2), dotted);
  gdi::DeleteObject(dotted);
  return 0;
}

void CSquareGraph::DrawSecExs() {
  HFONT font = MakeTextFont(m_textSize, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font);
  const int h = MeasureText(m_dc, "0", 0).cy;
  const CRect& d = m_drawRect;
  int top = m_square.top;
  const int boxLeft = m_square.right + 10;
  for (Quadrant k : {RightUpper, LeftUpper, RightLower, LeftLower}) {
    gdi::RECT rc{boxLeft + h, top, d.right - d.Width() / 20, top};
    // This first call only measures the wrapped height. It may also change rc.right, which is why
    // the edge is set again before the text is drawn.
    gdi::DrawTextExA(m_dc, m_quadrantLabel[k], &rc, gdi::DT_CALCRECT | gdi::DT_WORDBREAK | gdi::DT_LEFT);
    const int hl = rc.bottom - rc.top;
    rc.right = d.right - d.Width() / 20;
    gdi::DrawTextExA(m_dc, m_quadrantLabel[k], &rc, gdi::DT_WORDBREAK | gdi::DT_LEFT | gdi::DT_TOP);
    DrawRectangle(m_dc, CRect(boxLeft, top, boxLeft + h, top + h), m_quadrantColour[k], m_quadrantColour[k], 1);
    top += static_cast<int>(1.1 * hl);
  }
  gdi::SelectObject(m_dc, old);
  gdi::DeleteObject(font);
}

long CSquareGraph::DrawVAxsLabel() {
  HFONT font = MakeTextFont(m_textSize, 900);
  HGDIOBJ old = gdi::SelectObject(m_dc, font);
  // The level replaces the marker in the stored caption: later draws keep
  // the level of the first one.
  ReplaceAll(m_vCaption, "__d__", FormatInt(m_minimumLevel));
  const std::string caption = CutText(m_vCaption, 255);
  gdi::SIZE sz{0, 0};
  gdi::GetTextExtentPoint32A(m_dc, caption, &sz);
  // Text turned by 90 degrees runs upwards, so it starts half its length below the middle: for a
  // square from 100 to 400 and a length of 100 it starts at 300 and ends at 200.
  gdi::TextOutA(m_dc, m_sideBarRect.right, (m_square.top + m_square.bottom + sz.cx) / 2, caption);
  gdi::SelectObject(m_dc, old);
  gdi::DeleteObject(font);
  return 0;
}

long CSquareGraph::DrawHAxsLabel() {
  HFONT font = MakeTextFont(m_textSize, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font);
  const std::string caption = CutText(m_hCaption, 255);
  const gdi::SIZE sz = MeasureText(m_dc, caption, 0);
  const int left = (m_square.left + m_square.right) / 2 - sz.cx / 2;
  const COLORREF oldColour = gdi::SetTextColor(m_dc, gdi::RGB(0, 0, 0));
  // The row directly under the square belongs to the scale numbers, so the caption starts one text
  // height lower.
  gdi::RECT rc{left, m_square.bottom + sz.cy, left + sz.cx, m_square.bottom + 2 * sz.cy};
  gdi::DrawTextExA(m_dc, caption, &rc, 0);
  gdi::SetTextColor(m_dc, oldColour);
  gdi::SelectObject(m_dc, old);
  gdi::DeleteObject(font);
  return 0;
}

// Points outside the square are refused with -1 and nothing is drawn; points on its edges are
// accepted.
long CSquareGraph::DrawPoint(int x, int y, const std::string& text) {
  const CRect& q = m_square;
  if (x < q.left || x > q.right || y < q.top || y > q.bottom) return -1;
  const std::string t = CutText(text, 255);
  const gdi::SIZE sz = MeasureText(m_dc, t, 0);
  // The far edges are computed from the near ones so that an odd size loses no pixel: width 7 at x
  // = 100 spans 97 to 104.
  gdi::RECT rc{x - sz.cx / 2, y - sz.cy / 2, x - sz.cx / 2 + sz.cx, y - sz.cy / 2 + sz.cy};
  gdi::DrawTextExA(m_dc, t, &rc, 0);
  return 0;
}

// These two do nothing here but are called by Draw at fixed places, so a derived class can measure
// before the base drawing or draw between the canvas and the percentage box.
long CSquareGraph::DrawTargetAverage() { return 0; }
long CSquareGraph::GetGraphMeasure() { return 0; }
