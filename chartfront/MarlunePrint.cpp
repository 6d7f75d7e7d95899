// Print entry points: a chart with its header block on a named printer, and
// a picture of a window.
#include <exception>
#include <string>

#include "CSolenReport.h"
#include "GraphCsv.h"
#include "GraphLog.h"
#include "MarluneCall.h"
#include "MarluneExports.h"
#include "MarluneLibrary.h"
#include "print/PrinterDC.h"

namespace {

// Turns a null string argument into an empty one, so the %s fields of the log lines and the
// std::string conversions below get a real string.
const char* Text(const char* s) { return s ? s : ""; }

// Logs a result code and hands the same code back, so a return written through it also leaves its
// outcome in the log.
int Answer(int code) {
  writeLogCode(kGraphLogPath, code);
  return code;
}

// The printer name, the interface file and its data are checked in that order before the report is
// built; the first check that fails decides the code returned.
int PrintChart(const char* headerFile, const char* interfaceFile, const char* printer, int paperSize) {
  if (Text(printer)[0] == '\0') return Answer(chart::kPrintFailed);
  int chartType = 0;
  if (!ReadChartType(Text(interfaceFile), &chartType)) return Answer(chart::kInterfaceFileNotRead);
  // The data test looks from line 3 (the averages line) on: a file passes
  // unless that line and every day line after it say "no data" (3).
  if (ExistData(std::string(Text(interfaceFile)), 0) == 0) return Answer(chart::kNoDayWithData);
  MarluneLibrary& lib = MarluneLibrary::Get();
  // The report is handed the contexts the library holds at this moment; they are null while no
  // surfaces have been made.
  CSolenReport report(printer, paperSize, CReport::kLandscapeDegrees, lib.memDC, lib.memDCCir, lib.memDCBalloon,
                      interfaceFile, Text(headerFile), "");
  if (!report.GetHDC()) return Answer(chart::kPrintFailed);
  report.SetChartType(chartType);
  if (report.Draw() < 0) {
    // This line already carries the code, so the return below bypasses Answer, which would log it
    // a second time.
    writeLog(kGraphLogPath, "DrawError--Code[%d] GraphType[%d]", chart::kPrintFailed, chartType);
    return chart::kPrintFailed;
  }
  return Answer(chart::kOk);
}

// The window's client area without its top 5 rows (and without any frame
// above the client area).
struct Capture {
  gdi::HDC memDC = nullptr;
  gdi::HBITMAP bitmap = nullptr;
  gdi::HGDIOBJ displaced = nullptr;
  int width = 0, height = 0;

  explicit Capture(gdi::HWND wnd) {
    gdi::RECT client{}, outer{};
    gdi::GetClientRect(wnd, &client);
    gdi::GetWindowRect(wnd, &outer);
    const int frame = (outer.bottom - outer.top) - (client.bottom - client.top);
    // For a frameless window 600 rows high, frame is 0, so top is 5 and the captured height is
    // 595.
    const int top = 5 - frame;
    width = client.right - client.left;
    height = client.bottom - top;
    gdi::HDC windowDC = gdi::GetDC(wnd);
    bitmap = gdi::CreateCompatibleBitmap(windowDC, width, height);
    memDC = gdi::CreateCompatibleDC(windowDC);
    displaced = gdi::SelectObject(memDC, bitmap);
    gdi::BitBlt(memDC, 0, 0, width, height, windowDC, 0, top, gdi::SRCCOPY);
    gdi::ReleaseDC(wnd, windowDC);
  }
  ~Capture() {
    // GDI does not delete a bitmap that is still selected into a context, so the displaced one
    // goes back first.
    gdi::SelectObject(memDC, displaced);
    gdi::DeleteObject(bitmap);
    gdi::DeleteDC(memDC);
  }
};

}  // namespace

int ChartPrinterSolen(const char* headerFile, const char* interfaceFile, const char* printer, int paperSize) {
  writeLog(kGraphLogPath, "ChartPrinterSolen(%s, %s, %s, %d)", Text(headerFile), Text(interfaceFile), Text(printer),
           paperSize);
  try {
    return PrintChart(headerFile, interfaceFile, printer, paperSize);
  } catch (const std::exception& e) {
    return LogException(e);
  }
}

int PrintChartSolen(const char* headerFile, const char* interfaceFile, const char* printer, int paperSize) {
  try {
    // ChartPrinterSolen writes its log line before entering its own try block; an exception from
    // that line is caught here.
    return ChartPrinterSolen(headerFile, interfaceFile, printer, paperSize);
  } catch (const std::exception& e) {
    return LogException(e);
  }
}

int HardCopySolen(gdi::HWND wnd, const char* printer, int paperSize) {
  writeLog(kGraphLogPath, "HardCopySolen(%s, %d)", Text(printer), paperSize);
  try {
    // The window is tested before Capture, which queries and copies it without checks of its own.
    if (Text(printer)[0] == '\0' || !gdi::IsWindow(wnd)) return Answer(chart::kPrintFailed);
    const Capture capture(wnd);
    print::DeviceMode mode;
    mode.orientation = print::kLandscape;
    // Keeps the low 16 bits only: 0x10009 becomes 9.
    mode.paperCode = paperSize & 0xFFFF;
    gdi::HDC dc = print::CreatePrinterDC(printer, mode);
    if (!dc) return Answer(chart::kPrintFailed);
    const int pageW = gdi::GetDeviceCaps(dc, gdi::HORZRES), pageH = gdi::GetDeviceCaps(dc, gdi::VERTRES);
    // Stays a failure unless EndDoc succeeds, so an empty capture or a refused document needs no
    // branch of its own.
    int result = chart::kPrintFailed;
    if (capture.width > 0 && capture.height > 0 && gdi::StartDoc(dc, "ZOLT") > 0) {
      // The smaller ratio makes the whole picture fit without distortion. A 1280 x 795 capture on
      // a 3300 x 2550 page has ratios of about 2.58 and 3.21; with 2.58 it prints 3300 x 2049,
      // starting 250 rows down. The size test above keeps both divisors from being zero.
      const double scale = std::min(static_cast<double>(pageW) / capture.width,
                                    static_cast<double>(pageH) / capture.height);
      const int w = static_cast<int>(capture.width * scale), h = static_cast<int>(capture.height * scale);
      gdi::StartPage(dc);
      gdi::StretchBlt(dc, (pageW - w) / 2, (pageH - h) / 2, w, h, capture.memDC, 0, 0, capture.width,
                      capture.height, gdi::SRCCOPY);
      gdi::EndPage(dc);
      if (gdi::EndDoc(dc) > 0) result = chart::kOk;
    }
    gdi::DeleteDC(dc);
    return Answer(result);
  } catch (const std::exception& e) {
    return LogException(e);
  }
}
