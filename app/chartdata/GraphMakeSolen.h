#pragma once
// The program's bindings of the chart front-end library: the library is
// loaded by name at the first call and stays loaded; each entry point is
// looked up by name at its call. A missing library or entry point raises
// platform::BindError (a std::runtime_error) in the calling procedure, whose
// own error handling deals with it. Window handles are the registered chart
// surfaces (gdi::SurfaceWidget::Handle()), passed opaquely.
#include <string>

#include "ChartCodes.h"
#include "core/VbTypes.h"

namespace GraphMakeSolen {

// The dates of the last chart request ("yyyy/mm/dd") and the printer choice.
extern std::string LastChartStartDate;
extern std::string LastChartEndDate;
extern std::string PrintPrinterName;
extern int PrintPaperSize;

// True when either date differs from the last request (exact text).
Flag IsChartPeriodChanged(const std::string& startDate, const std::string& endDate);

// The files of the last request can be shown again when no user edit runs,
// the chart type is that of the last request and not the one-day chart 5,
// and the dates are unchanged.
bool ChartFilesStillValid(bool userEditRunning, int chartType, int lastChartType, const std::string& startDate,
                          const std::string& endDate);

// Each entry point answers with a chart result code (ChartCodes.h).
chart::Result ChartPrepareSolen(const std::string& scaleFile);
chart::Result Marlune(void* chartWindow, const std::string& interfaceFile);
chart::Result ChartReMakeSolen(void* chartWindow);
chart::Result PrintChartSolen(const std::string& headerFile, const std::string& interfaceFile,
                              const std::string& printer, int paperSize);
chart::Result ChartFinishSolen();
chart::Result CreateGraphBMPSolen(void* pictureWindow, const std::string& interfaceFile, const std::string& bitmapFile);
chart::Result CreateBMIGraphSolen(void* window, const std::string& chartFile, const std::string& bitmapFile);

}  // namespace GraphMakeSolen
