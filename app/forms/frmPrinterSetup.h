#pragma once
// The modal printer-setup window: binds its two lists and buttons to the
// printer choice (PrinterSetupModel).
#include <QDialog>

#include "chartdata/PrinterSetupModel.h"

class QComboBox;
class QLabel;
class QPushButton;

class frmPrinterSetup : public QDialog, public PrinterSetupView {
  Q_OBJECT
 public:
  explicit frmPrinterSetup(const PrinterCatalog& catalog, QWidget* parent = nullptr);
  ~frmPrinterSetup() override;

  void ShowCaptions(const PrinterSetupCaptions& captions) override;
  void ShowPrinters(const std::vector<std::string>& names, int chosen) override;
  void ShowPapers(const std::vector<print::Paper>& papers, int chosen) override;
  void SetBusy(bool busy) override;
  void EnableOk(bool enabled) override;
  void CloseWindow() override;
  void Tell(const Notice& notice) override;

  PrinterSetupModel& Model() { return model_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PrinterSetupModel model_;
  QLabel* lblPrinter = nullptr;
  QComboBox* cmbPrinter = nullptr;
  QLabel* lblPaper = nullptr;
  QComboBox* cmbPaper = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;
  bool filling_ = false;
  bool activated_ = false;
};

// Opens the window modally on the system's printers; true only after OK, so
// a window closed any other way never prints with an earlier choice.
bool ChoosePrinterAndPaper(QWidget* parent = nullptr);
