#pragma once
// The printing layer's functions on Qt Print Support, in vt_print_qt (see
// PrintBackend.h); the printing layer reaches them through VtPrintBackend().
#include "print/PrintBackend.h"

namespace print {

std::vector<std::string> QtPrinterNames();
std::string QtDefaultPrinterName();
bool QtPrinterExists(const std::string& name);
std::vector<Paper> QtPrinterPapers(const std::string& name);
gdi::HDC QtCreatePrinterDC(const std::string& name, const DeviceMode& mode);

}  // namespace print
