/*
 * Prints one page with a header block above a single chart. Draw fixes the rectangles first, then
 * opens the document and page, draws both parts into the printer context and closes the job.
 */
#include "CSolenReport.h"

#include <new>

#include "CCircadianGraphHeader.h"
#include "CGraphHeader.h"
#include "CSolenReportHeader.h"
#include "DirectChart.h"

CSolenReport::CSolenReport(const char* printerName, int paperSize, int orientation, HDC memDC, HDC memDCCir,
                           HDC memDCBalloon, const char* dataFile, const char* headerFile, const char* footerFile)
    : CReport(printerName, paperSize, orientation, "", memDC, memDCCir, memDCBalloon, dataFile, headerFile,
              footerFile) {
  delete m_header;
  m_header = new (std::nothrow) CGraphHeader("GRAPH_HEADER_LANDSCAPE");
  m_portraitHeader = new (std::nothrow) CCircadianGraphHeader("GRAPH_HEADER_PORTRAIT");
  m_solenHeader = new (std::nothrow) CSolenReportHeader("GRAPH_HEADER");
}

CSolenReport::~CSolenReport() {
  delete m_solenHeader;
  delete m_portraitHeader;
  delete m_header;
}

int CSolenReport::CalcRects() {
  const double W = m_pageRect.Width(), H = m_pageRect.Height();
  auto at = [](double v) { return static_cast<int>(v); };
  m_headerRect = CRect(at(W * 0.05), at(H * 0.05), at(W * 0.95), at(H * 0.95));
  // The bottom set above is provisional; the header's own measurement replaces it, and the chart
  // takes the rest. On a page 2000 high with a header ending at 500, the chart runs from 540 to
  // 1900.
  if (m_solenHeader) m_headerRect.bottom = m_solenHeader->CalcRect(m_hPrnDC, m_headerRect, m_headerFile);
  m_graphRect = CRect(at(W * 0.05), m_headerRect.bottom + at(H * 0.02), at(W * 0.95), at(H * 0.95));
  return 0;
}

int CSolenReport::Draw() {
  CalcRects();
  if (DocStart() <= 0) return -1;
  PageStart();
  DrawHeader();
  // When no chart is made for the type, the page still prints with its header alone.
  if (auto chart = MakeDirectChart(m_chartType, nullptr, m_hPrnDC, GMemDC, GMemDCCir, GMemDCBalloon))
    chart->Draw(m_graphRect, m_dataFile);
  DrawFooter();
  return PageAndDocEnd();
}

int CSolenReport::DrawHeader() {
  return m_solenHeader ? m_solenHeader->Draw(m_hPrnDC, m_headerRect, m_headerFile) : 0;
}
