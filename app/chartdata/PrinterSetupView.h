#pragma once
// What the printer and paper choice needs of its window: its captions, the
// two lists with their chosen entries, the busy cursor, the OK button's
// state and closing.
#include <string>
#include <vector>

#include "chartdata/Notice.h"
#include "print/Printers.h"

struct PrinterSetupCaptions {
  std::string title = "ZOLT - PrintSetup";
  std::string printer = "Printer";
  std::string paper = "Paper Size";
  std::string ok = "OK";
  std::string cancel = "Cancel";
};

class PrinterSetupView {
 public:
  virtual ~PrinterSetupView() = default;
  virtual void ShowCaptions(const PrinterSetupCaptions& captions) = 0;
  // `chosen` is an index into the list, or -1 for none.
  virtual void ShowPrinters(const std::vector<std::string>& names, int chosen) = 0;
  virtual void ShowPapers(const std::vector<print::Paper>& papers, int chosen) = 0;
  virtual void SetBusy(bool busy) = 0;
  virtual void EnableOk(bool enabled) = 0;
  virtual void CloseWindow() = 0;
  // Tells the user what the step returned (forms: ShowNotice).
  virtual void Tell(const Notice& notice) = 0;
};

// The system's printers as the choice sees them: the print layer in the
// program.
class PrinterCatalog {
 public:
  virtual ~PrinterCatalog() = default;
  virtual std::vector<std::string> PrinterNames() const = 0;
  virtual std::string DefaultPrinterName() const = 0;
  virtual std::vector<print::Paper> Papers(const std::string& printer) const = 0;
};

// The catalog of the print layer (the system's print queues).
class SystemPrinterCatalog : public PrinterCatalog {
 public:
  std::vector<std::string> PrinterNames() const override { return print::PrinterNames(); }
  std::string DefaultPrinterName() const override { return print::DefaultPrinterName(); }
  std::vector<print::Paper> Papers(const std::string& printer) const override { return print::PrinterPapers(printer); }
};
