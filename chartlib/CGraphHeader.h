#pragma once
// A four-row header block: name, group and comment rows with the date of
// printing at the right of the first row, and a row of sex or age, height
// and weight.
#include "CReportHeader.h"

class CGraphHeader : public CReportHeader {
 public:
  explicit CGraphHeader(const char* section);
  int Draw(HDC dc, CRect rect, const CString& headerFile) override;
  int CalcRect(HDC dc, CRect rect, const CString& headerFile) override;
};
