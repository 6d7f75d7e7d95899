/*
 * Loads a text and its look from settings keys built on one name, then draws it inside an optional
 * margin with the vertical alignment its format flags ask for.
 */
#include "CFixedText.h"

#include "DrawFunctions.h"

CFixedText::CFixedText(HWND wnd, HDC target, const std::string& section, const std::string& key, HDC memDC,
                       HDC memDCCir, HDC memDCBalloon, UINT format, int margin)
    : CGraphBase(wnd, target, section, memDC, memDCCir, memDCBalloon), m_format(format), m_margin(margin) {
  ReadIniFile(kGraphIniPath, key);
}

CFixedText::~CFixedText() = default;

long CFixedText::ReadIniFile(const std::string& path, const std::string& key) {
  CGraphBase::ReadIniFile(path);
  const SectionReader ini = SectionOf(path);
  m_text = ini.Text(key);
  m_fontSize = ini.Number(key + "_FONT", 20);
  // The fallback is m_face, the common font that the root constructor has already read.
  m_fontFace = ini.Text(key + "_FONTNAME", m_face);
  m_colour = ini.Colour(key + "_RGB");
  return 0;
}

void CFixedText::DrawGraph(CRect graph) {
  if (m_margin != 0) graph = CRect(graph.left + m_margin, graph.top + m_margin, graph.right - m_margin,
                                   graph.bottom - m_margin);
  const COLORREF old = gdi::SetTextColor(m_dc, m_colour);
  // DT_TOP is 0 and cannot be tested as a bit, so top alignment is what remains after the other
  // two.
  if (m_format & gdi::DT_VCENTER)
    DrawTextVCenterEx(m_dc, graph, m_text, m_format, m_fontSize, m_fontFace);
  else if (m_format & gdi::DT_BOTTOM)
    DrawTextBottom(m_dc, graph, m_text, m_format, m_fontSize, m_fontFace);
  else
    DrawTextTop(m_dc, graph, m_text, m_format, m_fontSize, m_fontFace);
  gdi::SetTextColor(m_dc, old);
}
