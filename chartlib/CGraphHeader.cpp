/*
 * Lays out and paints a bordered block of labels and values. CalcRect loads the data and works out
 * the cells without painting; Draw lets the base class draw first, then paints the block again in
 * its own style from the shared cells, labels and text slots. Both select a temporary font and put
 * the old one back before deleting it, because GDI does not delete an object properly while it is
 * selected.
 */
#include "CGraphHeader.h"

#include "CGraph.h"
#include "DrawFunctions.h"

CGraphHeader::CGraphHeader(const char* section) : CReportHeader(section) {}

int CGraphHeader::CalcRect(HDC dc, CRect rect, const CString& headerFile) {
  m_dc = dc;
  HFONT font = MakePointFont(dc, 10);
  HGDIOBJ old = gdi::SelectObject(dc, font);
  GetData(headerFile);
  const int end = LayoutFourRows(dc, rect);
  gdi::SelectObject(dc, old);
  gdi::DeleteObject(font);
  return end;
}

int CGraphHeader::Draw(HDC dc, CRect rect, const CString& headerFile) {
  CReportHeader::Draw(dc, rect, headerFile);
  HFONT font = MakePointFont(dc, m_headerSize);
  HGDIOBJ old = gdi::SelectObject(dc, font);
  // The white fill has to come after the base's drawing, which it covers, and before the cells and
  // texts, which it would wipe out.
  DrawRectangle(dc, rect, gdi::RGB(255, 255, 255), gdi::RGB(0, 0, 0), 1);
  // The group and comment rows keep white label cells; their labels are
  // drawn dark so they stay readable.
  for (int cell : {kRow1Label, kRow4Label, kRow4Label2, kRow4Label3, kDateLabel}) FillBlack(dc, m_cells[cell]);
  gdi::MoveToEx(dc, rect.left, m_cells[kRow4Label].top, nullptr);
  gdi::LineTo(dc, rect.right, m_cells[kRow4Label].top);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  DrawLabel(dc, m_cells[kRow1Label], m_labels[NAME_LABEL]);
  DrawValue(dc, m_cells[kRow1Value], m_slots[kNameLine]);
  DrawLabel(dc, m_cells[kRow2Label], m_labels[GROUP_LABEL], gdi::RGB(0, 0, 0));
  DrawValue(dc, m_cells[kRow2Value], m_slots[kGroup]);
  DrawLabel(dc, m_cells[kDateLabel], m_labels[DATE_LABEL]);
  DrawValue(dc, m_cells[kDateValue], m_slots[kDate]);
  DrawLabel(dc, m_cells[kRow3Label], m_labels[COMMENT_LABEL], gdi::RGB(0, 0, 0));
  DrawValue(dc, m_cells[kRow3Value], m_slots[kComment]);
  DrawLabel(dc, m_cells[kRow4Label], m_labels[AGE_LABEL]);
  DrawValue(dc, m_cells[kRow4Value1], m_slots[kAge]);
  DrawLabel(dc, m_cells[kRow4Label2], m_labels[HEIGHT_LABEL]);
  DrawValue(dc, m_cells[kRow4Value2], m_slots[kHeight]);
  DrawLabel(dc, m_cells[kRow4Label3], m_labels[WEIGHT_LABEL]);
  DrawValue(dc, m_cells[kRow4Value3], m_slots[kWeight]);
  // OPAQUE is the mode a device context starts with, so later drawing on dc gets its text
  // background back.
  gdi::SetBkMode(dc, gdi::OPAQUE);
  gdi::SelectObject(dc, old);
  gdi::DeleteObject(font);
  return m_blockEnd;
}
