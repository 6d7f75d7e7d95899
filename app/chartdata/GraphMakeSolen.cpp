#include "chartdata/GraphMakeSolen.h"

#include <stdexcept>

#include "dynlib/SharedLibrary.h"

namespace GraphMakeSolen {

std::string LastChartStartDate;
std::string LastChartEndDate;
std::string PrintPrinterName;
int PrintPaperSize = 0;

Flag IsChartPeriodChanged(const std::string& startDate, const std::string& endDate) {
  return ToFlag(startDate != LastChartStartDate || endDate != LastChartEndDate);
}

bool ChartFilesStillValid(bool userEditRunning, int chartType, int lastChartType, const std::string& startDate,
                          const std::string& endDate) {
  return !userEditRunning && chartType == lastChartType && chartType != 5 &&
         IsChartPeriodChanged(startDate, endDate) == kFalse;
}

void* LibraryBinding::Bind(const std::string& entryName) {
  if (!library_) {
    std::string error;
    library_ = platform::OpenSharedLibrary(libraryName_, &error);
    if (!library_) throw std::runtime_error("File not found: " + libraryName_ + " (" + error + ")");
  }
  void* entry = platform::FindSymbol(library_, entryName);
  if (!entry) throw std::runtime_error("Entry point not found: " + entryName + " in " + libraryName_);
  return entry;
}

namespace {

LibraryBinding& Front() {
  static LibraryBinding binding("Marlune.dll");
  return binding;
}

// Each entry point is looked up once, at its first call.
template <typename Fn>
Fn Entry(const char* name) {
  return reinterpret_cast<Fn>(Front().Bind(name));
}

}  // namespace

int ChartPrepareSolen(const std::string& scaleFile) {
  static auto fn = Entry<int (*)(const char*)>("ChartPrepareSolen");
  return fn(scaleFile.c_str());
}

int Marlune(void* chartWindow, const std::string& interfaceFile) {
  static auto fn = Entry<int (*)(void*, const char*)>("Marlune");
  return fn(chartWindow, interfaceFile.c_str());
}

int ChartReMakeSolen(void* chartWindow) {
  static auto fn = Entry<int (*)(void*)>("ChartReMakeSolen");
  return fn(chartWindow);
}

int PrintChartSolen(const std::string& headerFile, const std::string& interfaceFile, const std::string& printer,
                    int paperSize) {
  static auto fn = Entry<int (*)(const char*, const char*, const char*, int)>("PrintChartSolen");
  return fn(headerFile.c_str(), interfaceFile.c_str(), printer.c_str(), paperSize);
}

int ChartFinishSolen() {
  static auto fn = Entry<int (*)()>("ChartFinishSolen");
  return fn();
}

int CreateGraphBMPSolen(void* pictureWindow, const std::string& interfaceFile, const std::string& bitmapFile) {
  static auto fn = Entry<int (*)(void*, const char*, const char*)>("CreateGraphBMPSolen");
  return fn(pictureWindow, interfaceFile.c_str(), bitmapFile.c_str());
}

int CreateBMIGraphSolen(void* window, const std::string& chartFile, const std::string& bitmapFile) {
  static auto fn = Entry<int (*)(void*, const char*, const char*)>("CreateBMIGraphSolen");
  return fn(window, chartFile.c_str(), bitmapFile.c_str());
}

}  // namespace GraphMakeSolen
