// The printer and paper choice on the system's real print queues: the CUPS
// scheduler with the tests' PDF queue (tests/support/cups-pdf-queue.sh),
// which names no default printer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <fstream>

#include "TempTree.h"
#include "chartdata/GraphMakeSolen.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "forms/EditionLanguage.h"
#include "forms/frmPrinterSetup.h"
#include "print/Printers.h"
#include "seams/MessageBoxes.h"
#include "widgets/ModalDialogs.h"

namespace {

// "KEY=value" of the queue set-up's file: the queue's name, or why CUPS
// cannot run here.
std::string QueueSetting(const std::string& key) {
  // A missing file reads like a missing key: both give an empty string. The tests therefore take
  // an empty VT_PRINT_SKIP as leave to go on, and then fail on an empty VT_PRINT_QUEUE.
  std::ifstream in(std::string(VT_BINARY_DIR) + "/print-queue.env");
  std::string line;
  // The key must start the line and be followed at once by "=", so a longer key with the same
  // beginning does not match; the + 1 steps over the "=".
  while (std::getline(in, line))
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

}  // namespace

TEST(PrinterSetupOnCups, OpensWithAPrinterAndPaperChosenAndOkPrintsWithThem) {
  const std::string skip = QueueSetting("VT_PRINT_SKIP");
  if (!skip.empty()) GTEST_SKIP() << "CUPS cannot run here: " << skip;
  const std::string queue = QueueSetting("VT_PRINT_QUEUE");
  ASSERT_FALSE(queue.empty()) << "no print-queue.env: run the PrintQueueSetup test (ctest -R Print)";
  const std::vector<std::string> printers = print::PrinterNames();
  ASSERT_NE(std::find(printers.begin(), printers.end(), queue), printers.end());
  const std::string systemDefault = print::DefaultPrinterName();
  // The default name may be empty or missing from the list; the dialog is then expected to fall
  // back on the first printer.
  const bool listed = std::find(printers.begin(), printers.end(), systemDefault) != printers.end();
  const std::string expected = listed ? systemDefault : printers.front();

  vt::test::TempTree tree;
  // These settings are shared by the whole process, so they are reset before the paths and
  // messages are loaded from the new tree.
  ResetSharedStateForTests();
  ResetMessageResourceForTests();
  ASSERT_EQ(Ini_InitConfigPath(), kTrue);
  SetResourceIniPath("..\\conf\\resource.ini");
  ASSERT_EQ(LoadMessageResource(), kTrue);
  SetLanguage("1");
  platform::ScopedScriptedBoxes boxes;
  // Emptied first, so that the comparisons at the end can hold only if OK stored the choice.
  GraphMakeSolen::PrintPrinterName.clear();
  GraphMakeSolen::PrintPaperSize = 0;

  std::string shownPrinter;
  int shownPaper = 0;
  {
    // The hook gets the dialog where a user would face it, and copies out what it shows for the
    // checks after it has closed. A failing ASSERT in here leaves only the lambda: OK is then not
    // clicked, and the test goes on to the checks below.
    platform::ScopedModalHook hook([&](QDialog& d) {
      auto* printerBox = d.findChild<QComboBox*>("cmbPrinter");
      auto* paperBox = d.findChild<QComboBox*>("cmbPaper");
      auto* ok = d.findChild<QPushButton*>("btnOK");
      shownPrinter = printerBox->currentText().toStdString();
      EXPECT_GT(paperBox->count(), 0);
      // A combo box without a chosen entry has the index -1.
      ASSERT_GE(paperBox->currentIndex(), 0) << "no paper chosen";
      shownPaper = paperBox->currentData().toInt();
      EXPECT_EQ(shownPaper, 1) << "Letter for the English language";
      ASSERT_TRUE(ok->isEnabled()) << "OK disabled until the list is opened";
      ok->click();
    });
    EXPECT_TRUE(ChoosePrinterAndPaper());
  }
  EXPECT_EQ(shownPrinter, expected) << "the system's default printer, else its first";
  EXPECT_EQ(GraphMakeSolen::PrintPrinterName, expected);
  EXPECT_EQ(GraphMakeSolen::PrintPaperSize, shownPaper);
  // The choice must go through without a single message box.
  EXPECT_TRUE(boxes->Keys().empty());

  ResetMessageResourceForTests();
  ResetSharedStateForTests();
  GraphMakeSolen::PrintPrinterName.clear();
  GraphMakeSolen::PrintPaperSize = 0;
}

// The queue's driver offers some sizes twice under one name in Qt's words of
// either language ("C5 封筒", "Envelope C5"): the list shows every name it
// offers, each once, in the order the driver gives them.
TEST(PrinterSetupOnCups, ThePaperListNamesEachPaperOfTheQueueOnceInEitherLanguage) {
  const std::string skip = QueueSetting("VT_PRINT_SKIP");
  if (!skip.empty()) GTEST_SKIP() << "CUPS cannot run here: " << skip;
  const std::string queue = QueueSetting("VT_PRINT_QUEUE");
  ASSERT_FALSE(queue.empty()) << "no print-queue.env: run the PrintQueueSetup test (ctest -R Print)";
  vt::test::TempTree tree;
  ResetSharedStateForTests();
  ASSERT_EQ(Ini_InitConfigPath(), kTrue);
  // Makes the model settle on the test queue even if other printers are installed; the check on
  // ChosenPrinter below confirms it.
  SetRememberedPrinterName(queue);
  for (const char* language : {"0", "1"}) {
    SCOPED_TRACE(language);
    SetLanguage(language);
    // Must come before the papers are read, because their names are worded in the language then in
    // force.
    SpeakEditionLanguage(language);
    const std::vector<print::Paper> offered = print::PrinterPapers(queue);
    // Built here independently of the model: offered names A, B, A give A, B, keeping the place of
    // the first A.
    std::vector<std::string> firstOfEachName;
    for (const print::Paper& p : offered)
      if (std::find(firstOfEachName.begin(), firstOfEachName.end(), p.name) == firstOfEachName.end())
        firstOfEachName.push_back(p.name);
    ASSERT_GT(firstOfEachName.size(), 1u);
    // Without a repeated name the comparison below would pass even if the model dropped nothing.
    ASSERT_LT(firstOfEachName.size(), offered.size()) << "the queue's driver offers no name twice any more";

    // The model needs a view to report to, but its results are read from the model itself, so
    // every call is ignored.
    struct : PrinterSetupView {
      void ShowCaptions(const PrinterSetupCaptions&) override {}
      void ShowPrinters(const std::vector<std::string>&, int) override {}
      void ShowPapers(const std::vector<print::Paper>&, int) override {}
      void SetBusy(bool) override {}
      void EnableOk(bool) override {}
      void CloseWindow() override {}
      void Tell(const Notice&) override {}
    } view;
    SystemPrinterCatalog catalog;
    PrinterSetupModel model(view, catalog);
    model.Load();
    ASSERT_EQ(model.Printers().at(model.ChosenPrinter()), queue);
    std::vector<std::string> listed;
    for (const print::Paper& p : model.Papers()) listed.push_back(p.name);
    EXPECT_EQ(listed, firstOfEachName);
  }
  ResetSharedStateForTests();
}
