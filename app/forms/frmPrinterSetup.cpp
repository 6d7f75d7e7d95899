/*
 * Joins the window's widgets to the model: signal handlers pass the user's choices to it, and the
 * view methods show what it hands back. The constructor ends with Load, the first show queues
 * Activate, and the destructor calls Unload. While the lists are refilled, filling_ keeps the
 * changes from going back to the model as choices. The modal helper reads the outcome from the
 * model, not from the dialog's result code.
 */
#include "forms/frmPrinterSetup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "chartdata/GraphMakeSolen.h"
#include "forms/FormLook.h"
#include "forms/RecvDialogBase.h"
#include "widgets/ModalDialogs.h"

namespace {

// Positions in twips: left, top, width, height.
struct Place {
  int left, top, width, height;
};
constexpr Place kForm{0, 0, 5400, 2100};
constexpr Place kLblPrinter{240, 240, 1200, 300};
constexpr Place kCmbPrinter{1500, 200, 3600, 360};
constexpr Place kLblPaper{240, 780, 1200, 300};
constexpr Place kCmbPaper{1500, 740, 3600, 360};
// OK ends at 2400 + 1250 = 3650, 200 twips before Cancel, which ends at 5100 like the lists (1500
// + 3600).
constexpr Place kBtnOK{2400, 1380, 1250, 420};
constexpr Place kBtnCancel{3850, 1380, 1250, 420};

void Put(QWidget* w, const Place& p) { w->setGeometry(Twips(p.left), Twips(p.top), Twips(p.width), Twips(p.height)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmPrinterSetup::frmPrinterSetup(const PrinterCatalog& catalog, QWidget* parent)
    : QDialog(parent), model_(*this, catalog) {
  setObjectName(PrinterSetupModel::kFormName);
  setFixedSize(Twips(kForm.width), Twips(kForm.height));
  lblPrinter = new QLabel(this);
  lblPrinter->setObjectName("lblPrinter");
  cmbPrinter = new QComboBox(this);
  cmbPrinter->setObjectName("cmbPrinter");
  lblPaper = new QLabel(this);
  lblPaper->setObjectName("lblPaper");
  cmbPaper = new QComboBox(this);
  cmbPaper->setObjectName("cmbPaper");
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  Put(lblPrinter, kLblPrinter);
  Put(cmbPrinter, kCmbPrinter);
  Put(lblPaper, kLblPaper);
  Put(cmbPaper, kCmbPaper);
  Put(btnOK, kBtnOK);
  Put(btnCancel, kBtnCancel);
  SetFormFormat(this);
  // activated comes only from the user, but currentIndexChanged also fires when code changes the
  // list, so only the paper handler tests filling_.
  connect(cmbPrinter, qOverload<int>(&QComboBox::activated), this, [this](int i) { model_.ChoosePrinter(i); });
  connect(cmbPaper, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
    if (!filling_) model_.ChoosePaper(i);
  });
  connect(btnOK, &QPushButton::clicked, this, [this] { model_.Ok(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { model_.Cancel(); });
  // Load comes last: the model received this view before the widgets existed.
  model_.Load();
}

frmPrinterSetup::~frmPrinterSetup() { model_.Unload(); }

void frmPrinterSetup::ShowCaptions(const PrinterSetupCaptions& c) {
  setWindowTitle(Q(c.title));
  lblPrinter->setText(Q(c.printer));
  lblPaper->setText(Q(c.paper));
  btnOK->setText(Q(c.ok));
  btnCancel->setText(Q(c.cancel));
}

void frmPrinterSetup::ShowPrinters(const std::vector<std::string>& names, int chosen) {
  filling_ = true;
  cmbPrinter->clear();
  for (const std::string& n : names) cmbPrinter->addItem(Q(n));
  cmbPrinter->setCurrentIndex(chosen);
  filling_ = false;
}

// clear and the first addItem can each move the current index, so the flag covers the whole
// refill. The code goes along as item data; the handler passes the index.
void frmPrinterSetup::ShowPapers(const std::vector<print::Paper>& papers, int chosen) {
  filling_ = true;
  cmbPaper->clear();
  for (const print::Paper& p : papers) cmbPaper->addItem(Q(p.name), p.code);
  cmbPaper->setCurrentIndex(chosen);
  filling_ = false;
}

// Override cursors stack, so each true needs one matching false.
void frmPrinterSetup::SetBusy(bool busy) {
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

void frmPrinterSetup::EnableOk(bool enabled) { btnOK->setEnabled(enabled); }

void frmPrinterSetup::CloseWindow() { done(model_.Confirmed() ? QDialog::Accepted : QDialog::Rejected); }

void frmPrinterSetup::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  // The zero timer lets Activate run from the event loop, after this show event has returned.
  QTimer::singleShot(0, this, [this] { model_.Activate(); });
}

bool ChoosePrinterAndPaper(QWidget* parent) {
  // Declared before the form, so it outlives the form's destructor and the model's Unload.
  const SystemPrinterCatalog catalog;
  frmPrinterSetup form(catalog, parent);
  platform::RunModal(form);
  return form.Model().Confirmed();
}

void frmPrinterSetup::Tell(const Notice& notice) { ShowNotice(notice); }
