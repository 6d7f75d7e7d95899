// Bitmap-file entry points: a chart drawn straight into a bitmap of the
// window's client size, written as a bitmap file. Every call builds its
// chart objects anew (so they read graph.cnf as it stands) and leaves the
// window's memory surfaces alone.
#include <QImage>
#include <memory>
#include <string>

#include "BitmapFile.h"
#include "CBMIGraph.h"
#include "CHimandGraph.h"
#include "DirectChart.h"
#include "GraphLog.h"
#include "MarluneCall.h"
#include "MarluneExports.h"
#include "MarluneLibrary.h"

namespace {

const char* Text(const char* s) { return s ? s : ""; }

// The rendering surface of one call: a 32-bit bitmap of the client size,
// selected into a memory context compatible with the window's.
class RenderSurface {
 public:
  RenderSurface(gdi::HDC windowDC, const gdi::RECT& client)
      : bitmap_(gdi::CreateDIBSection32(client.right - client.left, client.bottom - client.top, nullptr)),
        dc_(gdi::CreateCompatibleDC(windowDC)) {
    if (bitmap_) displaced_ = gdi::SelectObject(dc_, bitmap_);
  }
  ~RenderSurface() {
    if (bitmap_) {
      gdi::SelectObject(dc_, displaced_);
      gdi::DeleteObject(bitmap_);
    }
    gdi::DeleteDC(dc_);
  }
  RenderSurface(const RenderSurface&) = delete;
  RenderSurface& operator=(const RenderSurface&) = delete;

  gdi::HDC DC() const { return dc_; }

  // Writes the picture; chart::kOk, or kBitmapFileNotWritten with the reason logged.
  int Write(const std::string& path, const char* entry) const {
    gdi::GdiFlush();
    const QImage* image = bitmap_ ? gdi::BitmapImage(bitmap_) : nullptr;
    std::string error;
    const int result =
        WriteBitmapFile(path, image ? *image : QImage(), &error) ? chart::kOk : chart::kBitmapFileNotWritten;
    if (result != chart::kOk) writeLog(kGraphLogPath, "%s cannot write [%s]: %s", entry, path.c_str(), error.c_str());
    writeLogCode(kGraphLogPath, result);
    return result;
  }

 private:
  gdi::HBITMAP bitmap_;
  gdi::HDC dc_;
  gdi::HGDIOBJ displaced_ = nullptr;
};

// One bitmap call: the window's client size, a surface of that size, the
// chart type of `input` (kInterfaceFileNotRead when it cannot be opened),
// `draw` into the surface with the type, the surface and the client
// rectangle, and the file.
template <class DrawChart>
int RenderBitmapFile(const char* entry, gdi::HWND wnd, const char* inputFile, const char* bitmapFile, DrawChart draw) {
  const std::string input = Text(inputFile), output = Text(bitmapFile);
  writeLog(kGraphLogPath, "%s input[%s] output[%s]", entry, input.c_str(), output.c_str());
  try {
    WindowDC window(wnd);
    const gdi::RECT client = window.Client();
    RenderSurface surface(window.dc, client);
    int chartType = 0;
    if (!ReadChartType(input, &chartType)) {
      writeLogCode(kGraphLogPath, chart::kInterfaceFileNotRead);
      return chart::kInterfaceFileNotRead;
    }
    draw(chartType, surface.DC(), client, input);
    return surface.Write(output, entry);
  } catch (const std::exception& e) {
    return LogException(e);
  }
}

}  // namespace

int CreateGraphBMPSolen(gdi::HWND wnd, const char* interfaceFile, const char* bitmapFile) {
  return RenderBitmapFile(
      "CreateGraphBMPSolen", wnd, interfaceFile, bitmapFile,
      [wnd](int chartType, gdi::HDC target, const gdi::RECT& client, const std::string& input) {
        writeLog(kGraphLogPath, "left=%d, top=%d, right=%d, bottom=%d", client.left, client.top, client.right,
                 client.bottom);
        const MarluneLibrary& lib = MarluneLibrary::Get();
        // Every type the window serves, as it draws it, and the body-mass-index types.
        if (auto chart = MakeBitmapChart(chartType, wnd, target, lib.memDC, lib.memDCCir, lib.memDCBalloon))
          chart->Draw(client, input);
      });
}

int CreateBMIGraphSolen(gdi::HWND wnd, const char* chartFile, const char* bitmapFile) {
  return RenderBitmapFile(
      "CreateBMIGraphSolen", wnd, chartFile, bitmapFile,
      [wnd](int chartType, gdi::HDC target, const gdi::RECT& client, const std::string& input) {
        const MarluneLibrary& lib = MarluneLibrary::Get();
        std::unique_ptr<CBMIGraph_Base> chart;
        if (chartType == chart::kBmiBar)
          chart = std::make_unique<CBMIGraph_Eng>(wnd, target, "SOLEN_BMI", lib.memDC, lib.memDCCir, lib.memDCBalloon);
        if (chartType == chart::kBmiBoxes)
          chart =
              std::make_unique<CHimandGraph>(wnd, target, "SOLEN_BMI_JP", lib.memDC, lib.memDCCir, lib.memDCBalloon);
        if (!chart) return;
        chart->SetDirectOutput(1);
        chart->Draw(client, input);
      });
}
