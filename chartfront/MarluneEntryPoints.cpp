// Drawing entry points: prepare, draw, repaint, click and balloon.
#include <exception>
#include <string>

#include "GraphLog.h"
#include "GraphText.h"
#include "MarluneCall.h"
#include "MarluneExports.h"
#include "MarluneLibrary.h"
#include "profile/ProfileFile.h"

namespace {

// Missing, non-numeric and zero values all become 1, so a scale is never 0.
int ScaleNumber(const char* file, const char* key) {
  const std::string text = platform::ProfileGetString(file ? file : "", "scale", key, "", 1024);
  const long n = std::strtol(text.c_str(), nullptr, 10);
  return n == 0 ? 1 : static_cast<int>(n);
}

gdi::POINT CursorInClient(gdi::HWND wnd) {
  gdi::POINT p;
  gdi::GetCursorPos(&p);
  gdi::ScreenToClient(wnd, &p);
  return p;
}

}  // namespace

int ChartPrepareSolen(const char* scaleFile) {
  try {
    MarluneLibrary& lib = MarluneLibrary::Get();
    static const char* const kKeys[10][2] = {
        {"COMMON", "FONT"},     {"STEP", "TITLE"},     {"STEP", "TARGET"},
        {"STEP", "AVERAGE"},    {"STEP", "MEASURE"},   {"STEP", "UNIT"},
        {"ACTIVITY", "TITLE"},  {"ACTIVITY", "VIGOROUS_EXAMPLE"},
        {"ACTIVITY", "MODERATE_EXAMPLE"}, {"ACTIVITY", "UNIT"}};
    // Each text is stored under its row number in kKeys, so reordering the rows changes what every
    // index of lib.texts holds.
    for (int i = 0; i < 10; ++i)
      lib.texts[i] = CutText(lib.textReader.ReadString("", kKeys[i][0], kKeys[i][1], ""), 1279);
    lib.activityLevelAverage = ScaleNumber(scaleFile, "ACTIVITY_LEVEL_AVERAGE");
    lib.activityLevelMax = ScaleNumber(scaleFile, "ACTIVITY_LEVEL_MAX");
    return 0;
  } catch (const std::exception& e) {
    return LogException(e);
  }
}

int Marlune(gdi::HWND wnd, const char* interfaceFile) {
  const std::string path = interfaceFile ? interfaceFile : "";
  writeLog(kGraphLogPath, "Marlune file[%s]", path.c_str());
  try {
    MarluneLibrary& lib = MarluneLibrary::Get();
    WindowDC window(wnd);
    const gdi::RECT client = window.Client();
    const int w = client.right - client.left, h = client.bottom - client.top;
    // The surfaces are replaced before any chart is initialized, because the charts are handed
    // these memory contexts.
    lib.ReplaceSurfaces(window.dc, w, h);
    int chartType = 0;
    if (!ReadChartType(path, &chartType)) {
      // The memory picture is blanked but not copied to the window; a later repaint shows it.
      lib.ClearPicture();
      writeLogCode(kGraphLogPath, chart::kInterfaceFileNotRead);
      return chart::kInterfaceFileNotRead;
    }
    // A kept surface still holds the last picture: blanked unless a chart
    // paints all of it (the bar charts and the table do when they succeed).
    if (CWeeklyCircadian* week = lib.WeekChartFor(chartType)) {
      lib.ClearPicture();
      week->Initialize(wnd, window.dc, lib.memDC, lib.memDCCir, lib.memDCBalloon);
      week->Draw(client, path);
    } else if (CGraph* chart = lib.ChartFor(chartType)) {
      // The chart object outlives this call but window.dc does not, so the contexts are handed
      // over again before each Draw.
      chart->Initialize(wnd, window.dc, lib.memDC, lib.memDCCir, lib.memDCBalloon);
      // A failed draw blanks the picture, yet the call still copies it to the window and returns
      // 0.
      if (chart->Draw(client, path) != 0) lib.ClearPicture();
    } else {
      lib.ClearPicture();
    }
    // The clean copy that erases balloons is taken when the first one comes.
    gdi::BitBlt(window.dc, 0, 0, w, h, lib.memDC, 0, 0, gdi::SRCCOPY);
    writeLogCode(kGraphLogPath, 0);
    return 0;
  } catch (const std::exception& e) {
    // Drawing may have stopped halfway, so the partial picture is wiped before a repaint can show
    // it. The reference lib ended with the try block, hence the second Get.
    MarluneLibrary::Get().ClearPicture();
    return LogException(e);
  }
}

namespace {
// Copies a kept memory picture to the window without redrawing the chart. With no source context
// there is nothing to copy, and that counts as success.
int Repaint(gdi::HWND wnd, gdi::HDC source) {
  if (!source) return 0;
  try {
    WindowDC window(wnd);
    gdi::RECT client = window.Client();
    gdi::BitBlt(window.dc, 0, 0, client.right - client.left, client.bottom - client.top, source, 0, 0,
                gdi::SRCCOPY);
    return 0;
  } catch (const std::exception& e) {
    return LogException(e);
  }
}
}  // namespace

int ChartReMakeSolen(gdi::HWND wnd) { return Repaint(wnd, MarluneLibrary::Get().memDC); }

int CircadianReMakeSolen(gdi::HWND wnd) { return Repaint(wnd, MarluneLibrary::Get().memDCCir); }

// Takes the click position from the cursor at the time of the call, not from the caller. A type
// without a bar chart gives -1, whereas BalloonSolen gives 0.
int ChartClickSolen(gdi::HWND wnd, int chartType) {
  writeLog(kGraphLogPath, "ChartClickSolen index[%d]", chartType);
  const gdi::POINT p = CursorInClient(wnd);
  CBarGraph* chart = MarluneLibrary::Get().BarChartFor(chartType);
  return chart ? chart->OnClick(CPoint(p.x, p.y)) : -1;
}

int BalloonSolen(gdi::HWND wnd, int chartType) {
  const gdi::POINT p = CursorInClient(wnd);
  MarluneLibrary& lib = MarluneLibrary::Get();
  CBarGraph* chart = lib.BarChartFor(chartType);
  if (!chart) return 0;
  // Must come before OnMouseMove, which may draw a balloon over the picture that the copy has to
  // preserve.
  lib.TakeBalloonCopy();
  return chart->OnMouseMove(CPoint(p.x, p.y));
}

int CircadianMakerSolen(int, int, int) { return 0; }

int ReportMakerSolen(int, int, int, int, int, int, int, int, int, int) { return 0; }

// Releases the surfaces that Marlune sets up for the window.
int ChartFinishSolen() {
  MarluneLibrary::Get().FreeSurfaces();
  return 0;
}
