#pragma once
// The printers of the system (its print queues) and the papers that each
// offers. Papers are named by the printer's driver and carry the paper
// code the program stores (9 A4, 1 Letter, ... see PaperCodes.h).
#include <string>
#include <vector>

namespace print {

struct Paper {
  std::string name;
  int code = 0;
};

// Device names of the installed printers, in the order the system lists them.
std::vector<std::string> PrinterNames();
// The system's default printer, or "" when none is set.
std::string DefaultPrinterName();
bool PrinterExists(const std::string& name);
// The papers of a printer in its driver's order; papers without a paper code
// are left out. Empty for an unknown printer.
std::vector<Paper> PrinterPapers(const std::string& name);

}  // namespace print
