/*
 * Builds a framed chart from settings: a filled frame, a title strip, a graph area with grid,
 * scales and axis captions, and a list of notes. Draw reads the data, prepares a context, insets
 * the frame to find the area for title, graph and notes, draws them and copies the result.
 * DrawGraph divides the graph area into steps and hands them to the scales, so that the numbers
 * line up with the grid. The Rate functions turn values into fractions of the left or right range.
 * The constructor does not read the frame settings, so ReadIniFile must be called before drawing.
 */
#include "CGraphBase.h"

#include <cmath>
#include <cstdlib>

#include "ChartCodes.h"
#include "DrawFunctions.h"
#include "Font.h"
#include "GraphDraw.h"
#include "GraphLog.h"
#include "NumberFormat.h"
#include "SettingRanges.h"

namespace {

constexpr COLORREF kWhite = gdi::RGB(255, 255, 255);
constexpr COLORREF kBlack = gdi::RGB(0, 0, 0);
// A scale number whose format setting is refused is written with this one.
constexpr const char* kScaleFallbackFormat = "%.0f";

// Gives the position of v between min and max, held to 0..1: 75 on a scale from 50 to 150 is 0.25.
// On a scale without extent the division gives infinity, which is clamped, or NaN when v equals
// the limits, which counts as 0.
float Rate(float v, float min, float max) {
  const float r = (v - min) / (max - min);
  if (std::isnan(r)) return 0;
  return r < 0 ? 0 : r > 1 ? 1 : r;
}

bool IsEmpty(const CRect& r) { return r.Width() <= 0 || r.Height() <= 0; }

}  // namespace

CGraphBase::CGraphBase(HWND wnd, HDC target, const std::string& section, HDC memDC, HDC memDCCir,
                       HDC memDCBalloon)
    : CGraph(wnd, target, section, memDC, memDCCir, memDCBalloon), m_frameBase(kWhite), m_frameBorder(kWhite) {}

CGraphBase::~CGraphBase() = default;

long CGraphBase::ReadIniFile(const std::string& file) {
  const SectionReader ini = SectionOf(file);
  auto range = [&](const char* key) { return static_cast<float>(ini.Decimal(key)); };

  // Notes are appended below, so a second read would double them without this.
  m_notes.clear();
  m_frameBase = ini.Colour("BASE_RGB", kWhite);
  // The border falls back to the base colour just read, so it must come second.
  m_frameBorder = ini.Colour("BASE_BORDER_RGB", m_frameBase);
  m_frameBorderWidth = ini.Number("BASE_BORDER_WIDTH");
  m_titleLabel = ini.Text("TITLE_LABEL");
  m_titleOffset = ini.Point("TITLE_OFFSET_LT");
  m_titleOffsetR = ini.Number("TITLE_OFFSET_R");
  m_titleHeight = ini.Number("TITLE_HEIGHT");
  m_titleFont = ini.Number("TITLE_FONT");
  m_titleLabelColour = ini.Colour("TITLE_LABEL_RGB", kBlack);
  m_titleBk = ini.Colour("TITLE_BK_RGB", kBlack);
  m_graphOffsetLT = ini.Point("GRAPH_OFFSET_LT");
  m_graphOffsetRB = ini.Point("GRAPH_OFFSET_RB");
  m_vDivideL = ini.Number("GRAPH_VERTICAL_DIVIDE_L");
  m_vDivideR = ini.Number("GRAPH_VERTICAL_DIVIDE_R");
  m_hDivide = ini.Number("GRAPH_HORIZONTAL_DIVIDE");
  m_tickL = ini.Number("GRAPH_VERTICAL_DIVIDE_WIDTH_L");
  m_tickR = ini.Number("GRAPH_VERTICAL_DIVIDE_WIDTH_R");
  m_tickH = ini.Number("GRAPH_HORIZONTAL_DIVIDE_HEIGHT");
  m_gridL = ini.Flag("GRAPH_VERTICAL_GRID_L");
  m_gridR = ini.Flag("GRAPH_VERTICAL_GRID_R");
  m_gridH = ini.Flag("GRAPH_HORIZONTAL_GRID");
  m_graphBk = ini.Colour("GRAPH_BK_RGB", kBlack);
  m_gridColour = ini.Colour("GRAPH_GRID_RGB", kBlack);
  m_vScaleL = ini.Flag("VERTICAL_SCALE_L");
  m_vScaleR = ini.Flag("VERTICAL_SCALE_R");
  m_maxL = {range("GRAPH_HORIZONTAL_MAX"), range("GRAPH_VERTICAL_MAX_L")};
  m_minL = {range("GRAPH_HORIZONTAL_MIN"), range("GRAPH_VERTICAL_MIN_L")};
  m_maxR = {range("GRAPH_HORIZONTAL_MAX"), range("GRAPH_VERTICAL_MAX_R")};
  m_minR = {range("GRAPH_HORIZONTAL_MIN"), range("GRAPH_VERTICAL_MIN_R")};
  m_vScaleOffsetL = ini.Number("VERTICAL_SCALE_OFFSET_L");
  m_vScaleOffsetR = ini.Number("VERTICAL_SCALE_OFFSET_R");
  m_hScaleOffset = ini.Number("HORIZONTAL_SCALE_OFFSET");
  m_vScaleWidthL = ini.Number("VERTICAL_SCALE_WIDTH_L");
  m_vScaleWidthR = ini.Number("VERTICAL_SCALE_WIDTH_R");
  m_hScaleHeight = ini.Number("HORIZONTAL_SCALE_HEIGHT");
  m_vScaleFontL = ini.Number("VERTICAL_SCALE_FONT_L");
  m_vScaleFontR = ini.Number("VERTICAL_SCALE_FONT_R");
  m_hScaleFont = ini.Number("HORIZONTAL_SCALE_FONT");
  m_vScaleFormatL = ini.FloatFormat("VERTICAL_SCALE_FORMAT_L", "", kScaleFallbackFormat);
  m_vScaleFormatR = ini.FloatFormat("VERTICAL_SCALE_FORMAT_R", "", kScaleFallbackFormat);
  m_hScaleFormat = ini.FloatFormat("HORIZONTAL_SCALE_FORMAT", "", kScaleFallbackFormat);
  m_vLabelWidthL = ini.Number("VERTICAL_LABEL_WIDTH_L");
  m_vLabelWidthR = ini.Number("VERTICAL_LABEL_WIDTH_R");
  m_hLabelHeight = ini.Number("HORIZONTAL_LABEL_HEIGHT");
  m_vLabelFontL = ini.Number("VERTICAL_LABEL_FONT_L");
  m_vLabelFontR = ini.Number("VERTICAL_LABEL_FONT_R");
  m_hLabelFont = ini.Number("HORIZONTAL_LABEL_FONT");
  m_vLabelL = ini.Text("VERTICAL_LABEL_L");
  m_vLabelR = ini.Text("VERTICAL_LABEL_R");
  m_hLabel = ini.Text("HORIZONTAL_LABEL");
  m_noteShow = ini.Flag("NOTE_SHOW");
  m_noteOffsetLT = ini.Point("NOTE_OFFSET_LT");
  m_noteOffsetRB = ini.Point("NOTE_OFFSET_RB");
  m_noteBk = ini.Colour("NOTE_BK_RGB", kBlack);
  m_noteFont = ini.Number("NOTE_LABEL_FONT");
  // The first empty label ends the list: with labels 1, 2 and 4 set, two notes are kept.
  for (int n = 1; n <= kMaxNumberedKeys; ++n) {
    const std::string label = ini.Text("NOTE_LABEL" + std::to_string(n));
    if (label.empty()) break;
    m_notes.emplace_back(label, ini.Colour("NOTE_MARK_RGB" + std::to_string(n), kBlack));
  }
  m_noteMarkWidth = ini.Number("NOTE_MARK_WIDTH");
  return 0;
}

// Applies the same shift to 0,0 as PrepareDrawingContext, without touching the context or the
// stored rectangle.
CRect CGraphBase::DrawingRect(CRect rect) const {
  if (!m_directOutput) rect.MoveToXY(0, 0);
  return rect;
}

long CGraphBase::Draw(CRect rect, const std::string& path) {
  ReadDataFile(path);
  if (!m_target) return chart::kDrawNoTarget;
  PrepareDrawingContext(rect);
  const CRect area = m_drawRect;
  // Transparent mode keeps text from filling a box behind itself. The old mode is put back at the
  // end because m_dc may be the caller's own context.
  const int oldMode = gdi::SetBkMode(m_dc, gdi::TRANSPARENT);
  DrawRectangle(m_dc, area, m_frameBase, m_frameBorder, m_frameBorderWidth);
  DrawTitle(GetTitleRect(area), gdi::DT_CENTER);
  DrawGraph(GetGraphRect(area));
  if (!m_notes.empty()) DrawNote(GetNoteRect(area));
  BitBlt();
  gdi::SetBkMode(m_dc, oldMode);
  return 0;
}

CRect CGraphBase::GetTitleRect(CRect r) const {
  // Offsets move the frame's edges inwards and the height is fixed: in a frame of 800 by 600, an
  // offset of 10,5, a right offset of 10 and a height of 40 give 10,5 to 790,45.
  return CRect(r.left + m_titleOffset.x, r.top + m_titleOffset.y, r.right - m_titleOffsetR,
               r.top + m_titleOffset.y + m_titleHeight);
}

CRect CGraphBase::GetGraphRect(CRect r) const {
  return CRect(r.left + m_graphOffsetLT.x, r.top + m_graphOffsetLT.y, r.right - m_graphOffsetRB.x,
               r.bottom - m_graphOffsetRB.y);
}

CRect CGraphBase::GetNoteRect(CRect r) const {
  return CRect(r.left + m_noteOffsetLT.x, r.top + m_noteOffsetLT.y, r.right - m_noteOffsetRB.x,
               r.bottom - m_noteOffsetRB.y);
}

float CGraphBase::RateX_L(float x) { return Rate(x, m_minL.x, m_maxL.x); }
float CGraphBase::RateY_L(float y) { return Rate(y, m_minL.y, m_maxL.y); }
float CGraphBase::RateX_R(float x) { return Rate(x, m_minR.x, m_maxR.x); }
float CGraphBase::RateY_R(float y) { return Rate(y, m_minR.y, m_maxR.y); }

void CGraphBase::DrawTitle(CRect rect, UINT format) {
  if (m_titleHeight == 0 || IsEmpty(rect)) return;
  DrawRectangle(m_dc, rect, m_titleBk, m_titleBk, 0);
  Font font(m_face, Font::Bold, m_titleFont, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font.GetHFONT());
  const COLORREF oldColour = gdi::SetTextColor(m_dc, m_titleLabelColour);
  DrawTextVCenter(m_dc, rect, m_titleLabel, format);
  gdi::SetTextColor(m_dc, oldColour);
  gdi::SelectObject(m_dc, old);
}

void CGraphBase::DrawGraph(CRect rect) {
  if (IsEmpty(rect)) return;
  const double W = rect.Width(), H = rect.Height();
  // The background comes first because it would cover the grid; DrawGridEx lets a derived chart
  // add to the grid before the scales are drawn.
  DrawBackGround(rect);
  DrawGrid(rect);
  DrawGridEx(rect);
  // A scale without divisions has no step: it is left out.
  if (m_vScaleL && m_vDivideL > 0) {
    const double step = H / m_vDivideL;
    // The strip reaches half a step beyond the graph at both ends so that numbers are centred on
    // their lines. For a graph from 50 to 350 with 3 divisions the step is 100, the strip runs
    // from 0 to 400, and its four rows centre on 350, 250, 150 and 50.
    const CRect scale(rect.left - m_vScaleOffsetL - m_vScaleWidthL, static_cast<int>(rect.top - step / 2),
                      rect.left - m_vScaleOffsetL, static_cast<int>(rect.bottom + step / 2));
    if (m_vScaleWidthL != 0) DrawVScaleL(scale, step);
    // The caption is placed from the scale's outer edge, so a scale width of 0 moves it in as far
    // as the offset.
    if (m_vLabelWidthL != 0)
      DrawVScaleLabelL(CRect(scale.left - m_vLabelWidthL, scale.top, scale.left, scale.bottom));
  }
  if (m_vScaleR && m_vDivideR > 0) {
    const double step = H / m_vDivideR;
    const CRect scale(rect.right + m_vScaleOffsetR, static_cast<int>(rect.top - step / 2),
                      rect.right + m_vScaleOffsetR + m_vScaleWidthR, static_cast<int>(rect.bottom + step / 2));
    if (m_vScaleWidthR != 0) DrawVScaleR(scale, step);
    if (m_vLabelWidthR != 0)
      DrawVScaleLabelR(CRect(scale.right, scale.top, scale.right + m_vLabelWidthR, scale.bottom));
  }
  if (m_hDivide > 0) {
    const double step = W / m_hDivide;
    // The same half-step overhang, sideways: 6 divisions over 600 pixels give 7 cells of 100, the
    // first starting 50 left of the graph.
    const CRect scale(static_cast<int>(rect.left - step / 2), rect.bottom + m_hScaleOffset,
                      static_cast<int>(rect.right + step / 2), rect.bottom + m_hScaleOffset + m_hScaleHeight);
    if (m_hScaleHeight != 0) DrawHScale(scale, step);
    if (m_hLabelHeight != 0)
      DrawHScaleLabel(CRect(scale.left, scale.bottom, scale.right, scale.bottom + m_hLabelHeight));
  }
}

void CGraphBase::DrawBackGround(CRect rect) { DrawRectangle(m_dc, rect, m_graphBk, kBlack, 2); }

void CGraphBase::DrawGrid(CRect rect) {
  const int W = rect.Width(), H = rect.Height();
  HPEN dotted = gdi::CreatePen(gdi::PS_DOT, 2, m_gridColour);
  HPEN solid = gdi::CreatePen(gdi::PS_SOLID, 2, kBlack);
  // This first selection yields the pen to restore at the end; the later ones in the lambda return
  // the grid's own pens.
  HGDIOBJ old = gdi::SelectObject(m_dc, solid);
  auto line = [&](HPEN pen, int x1, int y1, int x2, int y2) {
    gdi::SelectObject(m_dc, pen);
    gdi::MoveToEx(m_dc, x1, y1, nullptr);
    gdi::LineTo(m_dc, x2, y2);
  };
  if (m_vDivideL > 1) {
    for (int i = 1; i < m_vDivideL; ++i) {
      const int y = static_cast<int>(rect.bottom - static_cast<double>(i) * H / m_vDivideL);
      if (m_gridL) line(dotted, rect.left, y, rect.right, y);
      line(solid, rect.left, y, rect.left + m_tickL, y);
    }
  }
  if (m_vDivideR > 1) {
    for (int i = 1; i < m_vDivideR; ++i) {
      const int y = static_cast<int>(rect.bottom - static_cast<double>(i) * H / m_vDivideR);
      if (m_gridR) line(dotted, rect.left, y, rect.right, y);
      line(solid, rect.right, y, rect.right - m_tickR, y);
    }
  }
  if (m_hDivide > 1) {
    for (int i = 1; i < m_hDivide; ++i) {
      const int x = static_cast<int>(static_cast<double>(i) * W / m_hDivide + rect.left);
      if (m_gridH) line(dotted, x, rect.bottom, x, rect.top);
      line(solid, x, rect.bottom, x, rect.bottom - m_tickH);
    }
  }
  gdi::SelectObject(m_dc, old);
  gdi::DeleteObject(dotted);
  gdi::DeleteObject(solid);
}

void CGraphBase::DrawGridEx(CRect) {}

void CGraphBase::DrawVScale(CRect rect, double step, int divisions, float min, float max,
                            const std::string& format, int fontHeight) {
  Font font(m_face, Font::Regular, fontHeight, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font.GetHFONT());
  // There is one number more than there are divisions: 40 to 100 in 3 gives 40, 60, 80 and 100.
  // The caller must rule out 0 divisions, as DrawGraph does.
  for (int k = 0; k <= divisions; ++k) {
    const double value = static_cast<double>(k) * (max - min) / divisions + min;
    // Row 0 lies at the bottom. Edges are computed from the undivided product and rounded last, so
    // rounding errors do not add up from row to row.
    const CRect row(rect.left, static_cast<int>(rect.bottom - (k + 1) * step), rect.right,
                    static_cast<int>(rect.bottom - k * step));
    DrawTextVCenter(m_dc, row, FormatFloat(format, value), gdi::DT_RIGHT);
  }
  gdi::SelectObject(m_dc, old);
}

void CGraphBase::DrawVScaleL(CRect rect, double step) {
  DrawVScale(rect, step, m_vDivideL, m_minL.y, m_maxL.y, m_vScaleFormatL, m_vScaleFontL);
}

void CGraphBase::DrawVScaleR(CRect rect, double step) {
  DrawVScale(rect, step, m_vDivideR, m_minR.y, m_maxR.y, m_vScaleFormatR, m_vScaleFontR);
}

void CGraphBase::DrawHScale(CRect rect, double step) {
  Font font(m_face, Font::Regular, m_hScaleFont, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font.GetHFONT());
  for (int k = 0; k <= m_hDivide; ++k) {
    const double value = static_cast<double>(k) * (m_maxL.x - m_minL.x) / m_hDivide + m_minL.x;
    const CRect cell(static_cast<int>(rect.left + k * step), rect.top, static_cast<int>(rect.left + (k + 1) * step),
                     rect.bottom);
    DrawTextVCenter(m_dc, cell, FormatFloat(m_hScaleFormat, value), gdi::DT_CENTER);
  }
  gdi::SelectObject(m_dc, old);
}

void CGraphBase::DrawUpwardCaption(CRect rect, const std::string& caption, int fontHeight) {
  Font font(m_face, Font::Bold, fontHeight, 900);
  HGDIOBJ old = gdi::SelectObject(m_dc, font.GetHFONT());
  gdi::RECT calc{0, 0, 0, 0};
  gdi::DrawTextExA(m_dc, caption, &calc, gdi::DT_CALCRECT | gdi::DT_BOTTOM | gdi::DT_CENTER);
  const int textWidth = calc.right - calc.left, textHeight = calc.bottom - calc.top;
  // The caption is turned by 90 degrees, so its measured width runs up the page from its starting
  // point. In a strip 40 by 200, a text 120 wide and 16 high starts 12 from the left and 40 above
  // the bottom, and ends 40 below the top.
  gdi::TextOutA(m_dc, rect.left + (rect.Width() - textHeight) / 2, rect.bottom - (rect.Height() - textWidth) / 2,
                caption);
  gdi::SelectObject(m_dc, old);
}

void CGraphBase::DrawVScaleLabelL(CRect rect) { DrawUpwardCaption(rect, m_vLabelL, m_vLabelFontL); }
void CGraphBase::DrawVScaleLabelR(CRect rect) { DrawUpwardCaption(rect, m_vLabelR, m_vLabelFontR); }

void CGraphBase::DrawHScaleLabel(CRect rect) {
  Font font(m_face, Font::Bold, m_hLabelFont, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font.GetHFONT());
  DrawTextVCenter(m_dc, rect, m_hLabel, gdi::DT_CENTER);
  gdi::SelectObject(m_dc, old);
}

void CGraphBase::DrawNote(CRect rect) {
  // The row height is divided by the number of notes, so an empty list must leave first.
  if (IsEmpty(rect) || m_notes.empty()) return;
  DrawRectangle(m_dc, rect, m_noteBk, m_noteBk, 0);
  // Whole pixels: 3 notes in 100 give rows of 33, with one pixel left at the bottom. DrawNoteMark
  // repeats this division, so it must get the same height for marks and labels to line up.
  const int rowHeight = rect.Height() / static_cast<int>(m_notes.size());
  DrawNoteMark(CRect(rect.left, rect.top, rect.left + m_noteMarkWidth, rect.bottom));
  Font font(m_face, Font::Regular, m_noteFont, 0);
  HGDIOBJ old = gdi::SelectObject(m_dc, font.GetHFONT());
  for (std::size_t i = 0; i < m_notes.size(); ++i) {
    const int top = rect.top + static_cast<int>(i) * rowHeight;
    DrawTextVCenter(m_dc, CRect(rect.left + m_noteMarkWidth, top, rect.right, top + rowHeight), m_notes[i].first,
                    gdi::DT_LEFT);
  }
  gdi::SelectObject(m_dc, old);
}

void CGraphBase::DrawNoteMark(CRect rect) {
  if (m_notes.empty()) return;
  const int rowHeight = rect.Height() / static_cast<int>(m_notes.size());
  for (std::size_t i = 0; i < m_notes.size(); ++i) {
    const int top = rect.top + static_cast<int>(i) * rowHeight;
    // A margin of 5 on all sides: a row of 33 holds a box 23 high.
    DrawRectangle(m_dc, CRect(rect.left + 5, top + 5, rect.right - 5, top + rowHeight - 5), m_notes[i].second,
                  kBlack, 0);
  }
}

CGraphBase::rect_value CGraphBase::GetRectValue(const std::string& text) {
  std::size_t c[3];
  std::size_t from = 0;
  // Three commas separate the four fields. In "1,2.5,3,4" they are at 1, 5 and 7, which gives 1,
  // 2.5, 3 and 4. With fewer commas the text is logged and a default value is returned.
  for (std::size_t& comma : c) {
    comma = text.find(',', from);
    if (comma == std::string::npos) {
      writeLog(kGraphLogPath, "GetRectValuevalue[%s] Error.", text.c_str());
      return {};
    }
    from = comma + 1;
  }
  auto number = [&](std::size_t begin, std::size_t end) {
    // atof reads as far as it can, so a field without a number becomes 0, and anything after a
    // fourth comma is ignored.
    return static_cast<float>(std::atof(text.substr(begin, end - begin).c_str()));
  };
  return {number(0, c[0]), number(c[0] + 1, c[1]), number(c[1] + 1, c[2]), number(c[2] + 1, text.size())};
}

// Renames an existing note and leaves its colour; an index outside the list is ignored, so notes
// cannot be added this way.
void CGraphBase::SetNoteLabel(int index, const std::string& label) {
  if (index >= 0 && index < static_cast<int>(m_notes.size())) m_notes[index].first = label;
}

CString CGraphBase::GetNoteLabel(int index) const {
  return index >= 0 && index < static_cast<int>(m_notes.size()) ? m_notes[index].first : CString();
}

COLORREF CGraphBase::GetNoteLabelColor(int index) const {
  // An index outside the list gives 0, which is also black, so the result alone does not tell the
  // two apart.
  return index >= 0 && index < static_cast<int>(m_notes.size()) ? m_notes[index].second : 0;
}
