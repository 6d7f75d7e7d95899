/*
 * Opens a named printer in the constructor and offers derived pages its device context and page
 * bands. A failure to open is only logged and leaves the context null, which a caller learns from
 * DocStart. A page then runs through DocStart, PageStart, drawing and PageAndDocEnd, with
 * CalcRects before any drawing that uses the bands. Draw calls header, graphs and footer in that
 * order, and their bodies here do nothing.
 */
#include "CReport.h"

#include "CGraph.h"
#include "CReportHeader.h"
#include "DrawFunctions.h"
#include "GraphDate.h"
#include "GraphLog.h"
#include "SectionReader.h"
#include "print/PrinterDC.h"
#include "print/Printers.h"
#include "profile/ProfileFile.h"

namespace {
// Building a std::string from a null pointer is undefined, so a null argument becomes empty text.
std::string Text(const char* s) { return s ? s : ""; }
}  // namespace

CReport::CReport(const char* printerName, int paperSize, int orientation, const char* section, HDC memDC,
                 HDC memDCCir, HDC memDCBalloon, const char* dataFile, const char* headerFile,
                 const char* footerFile)
    : m_ini(kGraphIniPath),
      GMemDC(memDC),
      GMemDCCir(memDCCir),
      GMemDCBalloon(memDCBalloon),
      m_dataFile(Text(dataFile)),
      m_headerFile(Text(headerFile)),
      m_footerFile(Text(footerFile)) {
  const SectionReader common(m_ini, "", kCommonSection);
  m_face = common.Text("FONT");
  m_charSet = common.Number("CHARSET");
  m_version = common.Section(Text(section)).Text("VERSION");
  m_paperSize = paperSize;
  m_printerName = Text(printerName);
  if (m_printerName.empty()) {
    writeLog(kGraphLogPath, "CReport::CReport() PrinterName is Null!");
    return;
  }
  OpenPrinter(orientation);
}

void CReport::OpenPrinter(int orientation) {
  // Exactly "1" asks for colour.
  m_colourMode = platform::ProfileGetString(kChartConfigPath, "OTHER", "MONOCHROME", "", 64) == "1"
                     ? print::kColour
                     : print::kMonochrome;
  if (!print::PrinterExists(m_printerName)) {
    writeLog(kGraphLogPath, "CReport::CReport() pDevOutput is NULL!");
    return;
  }
  print::DeviceMode mode;
  // Exactly 90 asks for landscape; other values, 270 among them, give portrait.
  mode.orientation = orientation == kLandscapeDegrees ? print::kLandscape : print::kPortrait;
  mode.colour = m_colourMode;
  mode.paperCode = m_paperSize & 0xFFFF;
  m_hPrnDC = print::CreatePrinterDC(m_printerName, mode);
  if (!m_hPrnDC) {
    writeLog(kGraphLogPath, "CReport::CReport() m_hPrnDC is NULL!");
    return;
  }
  gdi::SetTextColor(m_hPrnDC, gdi::RGB(0, 0, 0));
  m_pageRect = CRect(0, 0, gdi::GetDeviceCaps(m_hPrnDC, gdi::HORZRES), gdi::GetDeviceCaps(m_hPrnDC, gdi::VERTRES));
}

CReport::~CReport() {
  // The context belongs to this object, so users of GetHDC must not delete it. The three memory
  // contexts passed in are not deleted here.
  if (m_hPrnDC) gdi::DeleteDC(m_hPrnDC);
}

HDC CReport::GetHDC() { return m_hPrnDC; }

int CReport::CalcRects() {
  // Bands are fractions of the page, cut to whole pixels. A page of 1000 by 2000 gives a header
  // from (100, 200) to (900, 560) and a graph starting at y 600, a gap of 40.
  const double W = m_pageRect.Width(), H = m_pageRect.Height();
  auto at = [](double v) { return static_cast<int>(v); };
  m_headerRect = CRect(at(W * 0.1), at(H * 0.1), at(W * 0.9), at(H * 0.28));
  m_graphRect = CRect(at(W * 0.1), at(H * 0.3), at(W * 0.9), at(H * 0.73));
  m_footerRect = CRect(at(W * 0.1), at(H * 0.75), at(W * 0.9), at(H * 0.9));
  return 0;
}

int CReport::Draw() {
  DrawHeader();
  DrawGraphs();
  DrawFooter();
  return 0;
}

int CReport::DrawHeader() { return 0; }
int CReport::DrawGraphs() { return 0; }
int CReport::DrawFooter() { return 0; }

int CReport::DocStart() { return m_hPrnDC ? gdi::StartDoc(m_hPrnDC, kDocumentName) : 0; }

int CReport::PageStart() {
  gdi::StartPage(m_hPrnDC);
  const COLORREF white = gdi::RGB(255, 255, 255);
  DrawRectangle(m_hPrnDC, m_pageRect, white, white, 0);
  return 0;
}

// The page is ended in PageAndDocEnd, so nothing is done here.
int CReport::PageEnd() { return 0; }

int CReport::PageAndDocEnd() {
  gdi::EndPage(m_hPrnDC);
  return gdi::EndDoc(m_hPrnDC) > 0 ? 0 : -1;
}
