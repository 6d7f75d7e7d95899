#pragma once
// A header that takes the room of the four-row block and draws nothing in
// it: pages that show their own heading keep its place free.
#include "CReportHeader.h"

class CCircadianGraphHeader : public CReportHeader {
 public:
  explicit CCircadianGraphHeader(const char* section) : CReportHeader(section) {}
  int Draw(HDC dc, CRect rect, const CString& headerFile) override;
  int CalcRect(HDC dc, CRect rect, const CString& headerFile) override;
};
