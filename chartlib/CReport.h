#pragma once
// The printed page of the chart library: a named printer opened with the
// paper, orientation and colour mode the report asks for, its device
// context and the page's header, graph and footer bands. One document of
// one page; derived pages lay out and draw the bands.
#include <string>

#include "CIniReader.h"
#include "GraphTypes.h"

class CReportHeader;

class CReport {
 public:
  static constexpr int kLandscapeDegrees = 90;  // orientation argument asking for landscape
  static constexpr const char* kDocumentName = "Tovik";

  CReport(const char* printerName, int paperSize, int orientation, const char* section, HDC memDC,
          HDC memDCCir, HDC memDCBalloon, const char* dataFile, const char* headerFile, const char* footerFile);
  virtual ~CReport();
  CReport(const CReport&) = delete;
  CReport& operator=(const CReport&) = delete;

  virtual HDC GetHDC();
  virtual int CalcRects();
  virtual int Draw();
  virtual int DrawHeader();
  virtual int DrawGraphs();
  virtual int DrawFooter();

  // Above 0 when the document started; 0 or less when it could not.
  int DocStart();
  // Starts the page and paints it white.
  int PageStart();
  int PageEnd();
  // Ends the page and hands the document to the printer: 0 done, -1 when
  // the printer did not take it.
  int PageAndDocEnd();

  void SetDataFile(const CString& path) { m_dataFile = path; }
  void SetHeaderFile(const CString& path) { m_headerFile = path; }
  void SetFooterFile(const CString& path) { m_footerFile = path; }
  CString GetDataFile() const { return m_dataFile; }
  CString GetHeaderFile() const { return m_headerFile; }
  CString GetFooterFile() const { return m_footerFile; }
  HDC GetGMemDC() const { return GMemDC; }
  HDC GetGMemDCCir() const { return GMemDCCir; }
  HDC GetGMemDCBalloon() const { return GMemDCBalloon; }

  const CRect& PageRect() const { return m_pageRect; }
  const CRect& HeaderRect() const { return m_headerRect; }
  const CRect& GraphRect() const { return m_graphRect; }
  const CRect& FooterRect() const { return m_footerRect; }
  int ColourMode() const { return m_colourMode; }

 protected:
  int m_colourMode = 1;  // 1 monochrome, 2 colour
  int m_paperSize = 0;
  CRect m_pageRect;
  HDC m_hPrnDC = nullptr;
  CString m_printerName;
  CRect m_headerRect;
  CRect m_graphRect;
  CRect m_footerRect;
  CReportHeader* m_header = nullptr;
  CIniReader m_ini;
  std::string m_face;
  int m_charSet = 0;
  std::string m_version;
  HDC GMemDC = nullptr;
  HDC GMemDCCir = nullptr;
  HDC GMemDCBalloon = nullptr;
  CString m_dataFile;
  CString m_headerFile;
  CString m_footerFile;

 private:
  void OpenPrinter(int orientation);
};
