#pragma once
// One text from graph.cnf, in its own face, size and colour, aligned in the
// framed chart's graph area.
#include <string>

#include "CGraphBase.h"

class CFixedText : public CGraphBase {
 public:
  CFixedText(HWND wnd, HDC target, const std::string& section, const std::string& key, HDC memDC, HDC memDCCir,
             HDC memDCBalloon, UINT format, int margin);
  ~CFixedText() override;

  long ReadIniFile(const std::string& file, const std::string& key);
  using CGraphBase::ReadIniFile;
  void DrawGraph(CRect graph) override;

  const CString& Text() const { return m_text; }

 private:
  CString m_text;
  CString m_fontFace;
  int m_fontSize = 20;
  UINT m_format;
  COLORREF m_colour = 0;
  int m_margin;
};
