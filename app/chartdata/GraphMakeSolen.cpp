/*
 * Passes chart calls on to a drawing library and decides whether chart files already written can
 * be used again. Each wrapper looks up its entry point by name, turns strings into C strings and
 * window pointers into handles, and returns the library's result unchanged. The remembered dates
 * and printer settings are shared by the whole program and cleared on a state reset.
 */
#include "chartdata/GraphMakeSolen.h"

#include "ChartCodes.h"
#include "MarluneExports.h"
#include "dynlib/BoundLibrary.h"
#include "seams/StateReset.h"

namespace GraphMakeSolen {

// The two dates are compared as texts with those of a new request, so both must be written in the
// same format. Code that makes the files has to set them; nothing here does.
std::string LastChartStartDate;
std::string LastChartEndDate;
std::string PrintPrinterName;
int PrintPaperSize = 0;

namespace {
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset([] {
  LastChartStartDate.clear();
  LastChartEndDate.clear();
  PrintPrinterName.clear();
  PrintPaperSize = 0;
});
}  // namespace

Flag IsChartPeriodChanged(const std::string& startDate, const std::string& endDate) {
  return ToFlag(startDate != LastChartStartDate || endDate != LastChartEndDate);
}

// Files are reused only if no user edit is running and chart type and both dates are unchanged. A
// one-day chart is never reused, even for the same day.
bool ChartFilesStillValid(bool userEditRunning, int chartType, int lastChartType, const std::string& startDate,
                          const std::string& endDate) {
  return !userEditRunning && chartType == lastChartType && chartType != chart::kOneDayActivity &&
         IsChartPeriodChanged(startDate, endDate) == kFalse;
}

namespace {

// Each entry point is looked up at its call (the library stays loaded), typed
// by its declaration in Marlune's exported header.
platform::BoundLibrary& Front() {
  // One shared instance, so the reset below unloads the same library that the wrappers call.
  static platform::BoundLibrary library("Marlune.dll");
  return library;
}

gdi::HWND Window(void* handle) { return static_cast<gdi::HWND>(handle); }

// Between tests the library is unloaded, so that each test loads it with the
// chart settings of its own installed tree.
[[maybe_unused]] const bool kLibraryResetRegistered = platform::RegisterStateReset([] { Front().Unload(); });

}  // namespace

chart::Result ChartPrepareSolen(const std::string& scaleFile) {
  // The leading :: selects the library's declaration and not this wrapper of the same name. The
  // name in quotes is not checked against that type by the compiler, so both must be changed
  // together.
  return Front().Entry<decltype(&::ChartPrepareSolen)>("ChartPrepareSolen")(scaleFile.c_str());
}

chart::Result Marlune(void* chartWindow, const std::string& interfaceFile) {
  return Front().Entry<decltype(&::Marlune)>("Marlune")(Window(chartWindow), interfaceFile.c_str());
}

chart::Result ChartReMakeSolen(void* chartWindow) {
  return Front().Entry<decltype(&::ChartReMakeSolen)>("ChartReMakeSolen")(Window(chartWindow));
}

chart::Result PrintChartSolen(const std::string& headerFile, const std::string& interfaceFile,
                              const std::string& printer, int paperSize) {
  // The C strings belong to the arguments and are valid only while this call runs.
  return Front().Entry<decltype(&::PrintChartSolen)>("PrintChartSolen")(headerFile.c_str(), interfaceFile.c_str(),
                                                                        printer.c_str(), paperSize);
}

chart::Result ChartFinishSolen() { return Front().Entry<decltype(&::ChartFinishSolen)>("ChartFinishSolen")(); }

chart::Result CreateGraphBMPSolen(void* pictureWindow, const std::string& interfaceFile,
                                  const std::string& bitmapFile) {
  return Front().Entry<decltype(&::CreateGraphBMPSolen)>("CreateGraphBMPSolen")(
      Window(pictureWindow), interfaceFile.c_str(), bitmapFile.c_str());
}

chart::Result CreateBMIGraphSolen(void* window, const std::string& chartFile, const std::string& bitmapFile) {
  return Front().Entry<decltype(&::CreateBMIGraphSolen)>("CreateBMIGraphSolen")(Window(window), chartFile.c_str(),
                                                                                bitmapFile.c_str());
}

}  // namespace GraphMakeSolen
