#pragma once
// The header block above a printed chart: two rows, the name and
// the date of printing in the first, age, sex, height and weight in the
// second, each value beside its label in a black cell.
#include "CReportHeader.h"

class CSolenReportHeader : public CReportHeader {
 public:
  // Cells used, in the base's cell list.
  enum EditionCell {
    kNameLabel = 0, kNameValue = 1, kDateValue = 2, kDateLabel = 3,
    kAgeLabel = 8, kAgeValue, kSexLabel, kSexValue, kHeightLabel, kHeightValue, kWeightLabel, kWeightValue
  };

  explicit CSolenReportHeader(const char* section) : CReportHeader(section) {}
  // The bottom of the block.
  int CalcRect(HDC dc, CRect rect, const CString& headerFile) override;
  // The bottom of the block plus 5.
  int Draw(HDC dc, CRect rect, const CString& headerFile) override;

 private:
  HFONT MakeHeaderFont(HDC dc) const;
};
