#pragma once
// The system's printing, behind the printing layer's functions: Qt Print
// Support brings Qt Widgets with it, so it lives in a library of its own
// (vt_print_qt) that the printing layer loads from its own folder on first
// use. Whatever links vt_print thereby loads no Qt Widgets until it prints.
#include <string>
#include <vector>

#include "print/PrinterDC.h"
#include "print/Printers.h"

namespace print {

struct PrintBackend {
  std::vector<std::string> (*printerNames)();
  std::string (*defaultPrinterName)();
  bool (*printerExists)(const std::string& name);
  std::vector<Paper> (*printerPapers)(const std::string& name);
  gdi::HDC (*createPrinterDC)(const std::string& name, const DeviceMode& mode);
};

// The exported entry of vt_print_qt.
constexpr const char* kPrintBackendLibrary = "libvt_print_qt.so";
constexpr const char* kPrintBackendEntry = "VtPrintBackend";

}  // namespace print

extern "C" const print::PrintBackend* VtPrintBackend();
