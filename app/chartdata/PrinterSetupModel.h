#pragma once
// The printer and paper choice before a chart is printed: the installed
// printers with the one chosen before in this run (else the default
// printer, else the first one) preselected, the chosen printer's papers
// (each name once, a repeated name standing for the wanted paper when it is
// one of them) with the paper of the settings (else A4 or Letter by the
// language) preselected. OK hands the choice to the print path
// (PrintPrinterName, PrintPaperSize) and remembers the printer for the next
// opening; Cancel empties the choice.
#include <string>
#include <vector>

#include "chartdata/PrinterSetupView.h"

class PrinterSetupModel {
 public:
  static constexpr const char* kFormName = "frmPrinterSetup";
  static constexpr const char* kSection = "PRINTER";
  static constexpr const char* kNoPrinterMessage = "PRNT-I-0001";

  PrinterSetupModel(PrinterSetupView& view, const PrinterCatalog& catalog);

  void Load();      // captions and lists
  void Activate();  // with no printer installed: the message, then the window closes
  void ChoosePrinter(int index);
  void ChoosePaper(int index);
  void Ok();
  void Cancel();
  void Unload();

  bool NoPrinter() const { return noPrinter_; }
  bool Confirmed() const { return confirmed_; }  // OK was pressed
  const std::vector<std::string>& Printers() const { return printers_; }
  int ChosenPrinter() const { return chosenPrinter_; }
  const std::vector<print::Paper>& Papers() const { return papers_; }
  int ChosenPaper() const { return chosenPaper_; }

  // The paper code to preselect: the setting when it is a whole number,
  // else A4 for the language "0" and Letter for any other.
  static int WantedPaperCode(const std::string& paperSetting, const std::string& language);

 private:
  void FillPrinters();
  void FillPapers();
  void UpdateOk();

  PrinterSetupView& view_;
  const PrinterCatalog& catalog_;
  std::vector<std::string> printers_;
  std::vector<print::Paper> papers_;
  int chosenPrinter_ = -1;
  int chosenPaper_ = -1;
  bool noPrinter_ = false;
  bool unloaded_ = false;
  bool confirmed_ = false;
};
