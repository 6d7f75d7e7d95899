/*
 * Measures and paints a two-row block of label and value cells. CalcRect reads the header data,
 * takes the row height from the font and fills the cell list. Draw runs the base drawing and then
 * paints from that same list, so the cells must be laid out before its own painting begins.
 */
#include "CSolenReportHeader.h"

#include "DrawFunctions.h"

namespace {
CRect Moved(CRect r, int dx, int dy) {
  r.OffsetRect(dx, dy);
  return r;
}
}  // namespace

// A header size of 0 leaves the font at its default height.
HFONT CSolenReportHeader::MakeHeaderFont(HDC dc) const {
  // Converts points to device pixels: size 12 at 600 dpi gives -100, the minus sign asking for
  // character height rather than cell height. The caller owns the font and must delete it.
  return MakeFont(-gdi::MulDiv(m_headerSize, gdi::GetDeviceCaps(dc, gdi::LOGPIXELSY), 72), gdi::FW_NORMAL);
}

int CSolenReportHeader::CalcRect(HDC dc, CRect rect, const CString& headerFile) {
  m_dc = dc;
  HFONT font = MakeHeaderFont(dc);
  HGDIOBJ old = gdi::SelectObject(dc, font);
  GetData(headerFile);
  gdi::SIZE ww;
  gdi::GetTextExtentPoint32A(dc, "WW", &ww);
  const int row = ww.cy + 1;
  const int L = rect.left, T = rect.top, R = rect.right;
  // Cells sit on a grid of eighths. With L = 0 and R = 800, E is 100: sex starts at 200, height at
  // 400, date and weight at 600. The name value runs to R, beneath the date cells.
  const int E = (R - L) / 8;
  m_cells[kNameLabel] = CRect(L, T, L + E, T + row);
  m_cells[kNameValue] = CRect(L + E + 1, T, R, T + row);
  m_cells[kDateLabel] = CRect(L + (R - L) * 3 / 4, T, L + (R - L) * 7 / 8, T + row);
  m_cells[kDateValue] = Moved(m_cells[kDateLabel], E, 0);
  m_cells[kAgeLabel] = Moved(m_cells[kNameLabel], 0, row);
  m_cells[kAgeValue] = Moved(m_cells[kNameValue], 0, row);
  m_cells[kSexLabel] = Moved(m_cells[kAgeLabel], 2 * E, 0);
  m_cells[kSexValue] = Moved(m_cells[kSexLabel], E, 0);
  m_cells[kHeightLabel] = Moved(m_cells[kSexLabel], 2 * E, 0);
  m_cells[kHeightValue] = Moved(m_cells[kHeightLabel], E, 0);
  m_cells[kWeightLabel] = Moved(m_cells[kDateLabel], 0, row);
  m_cells[kWeightValue] = Moved(m_cells[kWeightLabel], E, 0);
  gdi::SelectObject(dc, old);
  gdi::DeleteObject(font);
  m_blockEnd = m_cells[kWeightValue].bottom + 5;
  return m_cells[kWeightValue].bottom;
}

int CSolenReportHeader::Draw(HDC dc, CRect rect, const CString& headerFile) {
  CReportHeader::Draw(dc, rect, headerFile);
  HDC target = m_dc ? m_dc : dc;
  HFONT font = MakeHeaderFont(target);
  HGDIOBJ old = gdi::SelectObject(target, font);
  const COLORREF white = gdi::RGB(255, 255, 255), black = gdi::RGB(0, 0, 0);
  DrawRectangle(target, rect, white, black, 1);
  // The label cells are filled after the white rectangle, which would otherwise cover them.
  for (int cell : {kNameLabel, kAgeLabel, kSexLabel, kHeightLabel, kDateLabel, kWeightLabel})
    FillBlack(target, m_cells[cell]);
  const int row1 = m_cells[kNameLabel].top, row2 = m_cells[kAgeLabel].top, end = m_cells[kAgeLabel].bottom;
  HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, black);
  HGDIOBJ oldPen = gdi::SelectObject(target, pen);
  for (int y : {row1, row2, end}) {
    gdi::MoveToEx(target, rect.left, y, nullptr);
    gdi::LineTo(target, rect.right, y);
  }
  // LineTo leaves out its end point, so the horizontal lines stop at right - 1, and this edge
  // meets them there.
  gdi::MoveToEx(target, rect.right - 1, row1, nullptr);
  gdi::LineTo(target, rect.right - 1, end);
  gdi::SelectObject(target, oldPen);
  gdi::DeleteObject(pen);
  // Keeps the text background from painting over the black label cells.
  gdi::SetBkMode(target, gdi::TRANSPARENT);
  const struct {
    EditionCell label, value;
    Label text;
    Slot slot;
  } kPairs[] = {{kNameLabel, kNameValue, NAME_LABEL, kNameLine},  {kAgeLabel, kAgeValue, AGE_LABEL, kAge},
                {kSexLabel, kSexValue, SEX_LABEL, kSex},          {kHeightLabel, kHeightValue, HEIGHT_LABEL, kHeight},
                {kDateLabel, kDateValue, DATE_LABEL, kDate},      {kWeightLabel, kWeightValue, WEIGHT_LABEL, kWeight}};
  for (const auto& p : kPairs) {
    DrawLabel(target, m_cells[p.label], m_labels[p.text]);
    DrawValue(target, m_cells[p.value], m_slots[p.slot]);
  }
  gdi::SetBkMode(target, gdi::OPAQUE);
  gdi::SelectObject(target, old);
  gdi::DeleteObject(font);
  return m_cells[kWeightValue].bottom + 5;
}
