#include "chartdata/PrinterSetupModel.h"

#include <algorithm>
#include <map>

#include "chartdata/GraphMakeSolen.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "print/PaperCodes.h"

namespace {

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The papers as the list shows them: each name once, where the driver first
// names it. A driver may offer two sizes under one name (Tabloid and Ledger
// share a Japanese name); the paper of the wanted code is kept for its name,
// else the first of the name, so a wanted paper the printer offers can
// always be chosen.
std::vector<print::Paper> EachNameOnce(const std::vector<print::Paper>& offered, int wanted) {
  std::vector<print::Paper> papers;
  std::map<std::string, std::size_t> placeOfName;
  for (const print::Paper& p : offered) {
    const auto [place, added] = placeOfName.try_emplace(p.name, papers.size());
    if (added)
      papers.push_back(p);
    else if (p.code == wanted)
      papers[place->second] = p;
  }
  return papers;
}

// A caption of the window's section; the window's own when the key is empty.
void Caption(std::string& caption, const char* key) {
  const std::string text = GetIniString(GetResourceIniPath(), PrinterSetupModel::kSection, key);
  if (!text.empty()) caption = text;
}

}  // namespace

PrinterSetupModel::PrinterSetupModel(PrinterSetupView& view, const PrinterCatalog& catalog)
    : view_(view), catalog_(catalog) {}

int PrinterSetupModel::WantedPaperCode(const std::string& paperSetting, const std::string& language) {
  const std::string s = Trimmed(paperSetting);
  if (!s.empty() && s.size() < 10 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::stoi(s);
  return language == "0" ? print::kPaperA4 : print::kPaperLetter;
}

void PrinterSetupModel::Load() {
  WriteTraceLog("0", kFormName, "Form_Load Start");
  SetDialogOpen(kTrue);
  PrinterSetupCaptions captions;
  Caption(captions.title, "CAPTION_TITLE");
  Caption(captions.printer, "CAPTION_LBLPRINTER");
  Caption(captions.paper, "CAPTION_LBLPAPERSIZE");
  Caption(captions.ok, "CAPTION_BTNOK");
  Caption(captions.cancel, "CAPTION_BTNCANCEL");
  view_.ShowCaptions(captions);
  FillPrinters();
}

void PrinterSetupModel::FillPrinters() {
  noPrinter_ = false;
  view_.SetBusy(true);
  printers_ = catalog_.PrinterNames();
  chosenPrinter_ = -1;
  papers_.clear();
  chosenPaper_ = -1;
  if (printers_.empty()) {
    noPrinter_ = true;
    view_.ShowPrinters(printers_, -1);
    view_.ShowPapers(papers_, -1);
    UpdateOk();
    view_.SetBusy(false);
    return;
  }
  // The remembered printer while it is still installed, else the system's
  // default; a system that names no default (a CUPS without one) or a gone
  // one gets its first printer, so the window always opens ready to print.
  const auto indexOf = [this](const std::string& name) {
    const auto it = name.empty() ? printers_.end() : std::find(printers_.begin(), printers_.end(), name);
    return it == printers_.end() ? -1 : static_cast<int>(it - printers_.begin());
  };
  chosenPrinter_ = indexOf(GetRememberedPrinterName());
  if (chosenPrinter_ < 0) chosenPrinter_ = indexOf(catalog_.DefaultPrinterName());
  if (chosenPrinter_ < 0) chosenPrinter_ = 0;
  view_.ShowPrinters(printers_, chosenPrinter_);
  FillPapers();
  UpdateOk();
  view_.SetBusy(false);
}

void PrinterSetupModel::FillPapers() {
  const int wanted = WantedPaperCode(Ini_GetPrintPaper(), GetLanguage());
  papers_ = chosenPrinter_ >= 0 ? EachNameOnce(catalog_.Papers(printers_[chosenPrinter_]), wanted)
                                : std::vector<print::Paper>{};
  chosenPaper_ = papers_.empty() ? -1 : 0;
  const auto it = std::find_if(papers_.begin(), papers_.end(), [&](const print::Paper& p) { return p.code == wanted; });
  if (it != papers_.end()) chosenPaper_ = static_cast<int>(it - papers_.begin());
  view_.ShowPapers(papers_, chosenPaper_);
}

void PrinterSetupModel::ChoosePrinter(int index) {
  if (index < 0 || index >= static_cast<int>(printers_.size())) return;
  view_.SetBusy(true);
  chosenPrinter_ = index;
  FillPapers();
  UpdateOk();
  view_.SetBusy(false);
}

void PrinterSetupModel::ChoosePaper(int index) {
  if (index < 0 || index >= static_cast<int>(papers_.size())) return;
  chosenPaper_ = index;
  UpdateOk();
}

// OK needs a printer and one of its papers: without a paper there is no
// paper code to print with.
void PrinterSetupModel::UpdateOk() { view_.EnableOk(chosenPrinter_ >= 0 && chosenPaper_ >= 0); }

void PrinterSetupModel::Activate() {
  if (!noPrinter_) return;
  view_.Tell(Notice::Message(kNoPrinterMessage));
  view_.CloseWindow();
}

void PrinterSetupModel::Ok() {
  WriteTraceLog("0", kFormName, "btnOK_Click Start");
  if (chosenPrinter_ < 0 || chosenPaper_ < 0) return;
  GraphMakeSolen::PrintPrinterName = printers_[chosenPrinter_];
  GraphMakeSolen::PrintPaperSize = papers_[chosenPaper_].code;
  SetRememberedPrinterName(GraphMakeSolen::PrintPrinterName);
  confirmed_ = true;
  view_.CloseWindow();
}

void PrinterSetupModel::Cancel() {
  WriteTraceLog("0", kFormName, "btnCancel_Click Start");
  GraphMakeSolen::PrintPrinterName.clear();
  GraphMakeSolen::PrintPaperSize = 0;
  view_.CloseWindow();
}

void PrinterSetupModel::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  WriteTraceLog("0", kFormName, "Form_Unload Start");
  SetDialogOpen(kFalse);
}
