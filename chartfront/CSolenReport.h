#pragma once
// The printed page: one landscape page with the person's header
// block at the top and the chart of the interface file below it.
#include "CReport.h"

class CCircadianGraphHeader;
class CSolenReportHeader;

class CSolenReport : public CReport {
 public:
  CSolenReport(const char* printerName, int paperSize, int orientation, HDC memDC, HDC memDCCir,
               HDC memDCBalloon, const char* dataFile, const char* headerFile, const char* footerFile);
  ~CSolenReport() override;

  void SetChartType(int chartType) { m_chartType = chartType; }
  int CalcRects() override;
  // 0 when the page was printed; -1 when the document did not start or the
  // printer did not take it.
  int Draw() override;
  int DrawHeader() override;
  int DrawGraphs() override { return 0; }
  int DrawFooter() override { return 0; }

  CSolenReportHeader* Header() const { return m_solenHeader; }

 private:
  int m_chartType = 0;
  CCircadianGraphHeader* m_portraitHeader = nullptr;
  CSolenReportHeader* m_solenHeader = nullptr;
};
