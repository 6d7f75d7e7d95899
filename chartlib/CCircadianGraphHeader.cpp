/*
 * CalcRect lays the rows out with the header font selected and restores the old font before
 * deleting its own; Draw only returns m_blockEnd.
 */
#include "CCircadianGraphHeader.h"

int CCircadianGraphHeader::CalcRect(HDC dc, CRect rect, const CString& headerFile) {
  m_dc = dc;
  HFONT font = MakePointFont(dc, m_headerSize);
  HGDIOBJ old = gdi::SelectObject(dc, font);
  GetData(headerFile);
  const int end = LayoutFourRows(dc, rect);
  gdi::SelectObject(dc, old);
  gdi::DeleteObject(font);
  return end;
}

int CCircadianGraphHeader::Draw(HDC, CRect, const CString&) { return m_blockEnd; }
