// The printer and paper choice: its model on a window stand-in, and the
// window itself driven through its own controls. The system's printers come
// from a table (the print queues themselves are tested with the printing).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "ReferencePicture.h"
#include "TempTree.h"
#include "WindowPicture.h"
#include "chartdata/GraphMakeSolen.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "testsupport/core/LanguageSet.h"
#include "forms/frmPrinterSetup.h"
#include "seams/MessageBoxes.h"
#include "widgets/ModalDialogs.h"

namespace {

struct TableCatalog : PrinterCatalog {
  std::vector<std::string> names{"Office", "Lab"};
  std::string defaultName = "Office";
  std::vector<print::Paper> officePapers{{"Letter", 1}, {"Legal", 5}, {"A4", 9}};
  std::vector<std::string> PrinterNames() const override { return names; }
  std::string DefaultPrinterName() const override { return defaultName; }
  std::vector<print::Paper> Papers(const std::string& printer) const override {
    return printer == "Lab" ? std::vector<print::Paper>{{"A4", 9}, {"A3", 8}} : officePapers;
  }
};

struct ViewRecord : PrinterSetupView {
  PrinterSetupCaptions captions;
  int shownPrinter = -2, shownPaper = -2, busy = 0, closed = 0;
  bool ok = false;
  void ShowCaptions(const PrinterSetupCaptions& c) override { captions = c; }
  void ShowPrinters(const std::vector<std::string>&, int chosen) override { shownPrinter = chosen; }
  void ShowPapers(const std::vector<print::Paper>&, int chosen) override { shownPaper = chosen; }
  void SetBusy(bool b) override { busy += b ? 1 : -1; }
  void EnableOk(bool e) override { ok = e; }
  void CloseWindow() override { ++closed; }
  void Tell(const Notice& notice) override { ShowNotice(notice); }
};

class PrinterSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedStateForTests();
    ResetMessageResourceForTests();
    ASSERT_EQ(Ini_InitConfigPath(), kTrue);
    SetResourceIniPath("..\\conf\\resource.ini");
    ASSERT_EQ(LoadMessageResource(), kTrue);
    GraphMakeSolen::PrintPrinterName.clear();
    GraphMakeSolen::PrintPaperSize = 0;
  }
  void TearDown() override {
    ResetMessageResourceForTests();
    ResetSharedStateForTests();
    GraphMakeSolen::PrintPrinterName.clear();
    GraphMakeSolen::PrintPaperSize = 0;
  }
  void PaperSetting(const std::string& value) { WriteIniString(GetConfigPath(), "OTHER", "PAPER_SIZE", value); }

  vt::test::TempTree tree;
  platform::ScopedScriptedBoxes boxes;
  TableCatalog catalog;
  ViewRecord view;
};

}  // namespace

TEST_F(PrinterSetup, PaperFollowsTheSettingElseTheLanguage) {
  const struct {
    const char* language;
    const char* setting;
    int paper;  // index in Letter, Legal, A4
  } cases[] = {
      {"0", "", 2},      // A4
      {"1", "", 0},      // Letter
      {"0", " 5 ", 1},   // the setting wins
      {"1", "8", 0},     // a paper the printer lacks: the first stays chosen
      {"0", "A4?", 2},   // a damaged setting: the language's paper
  };
  for (const auto& c : cases) {
    vt::test::UseLanguageSet(c.language);
    PaperSetting(c.setting);
    PrinterSetupModel model(view, catalog);
    model.Load();
    EXPECT_EQ(model.ChosenPrinter(), 0) << "the default printer";
    EXPECT_EQ(model.ChosenPaper(), c.paper) << c.language << " / " << c.setting;
    EXPECT_EQ(view.shownPaper, c.paper);
    EXPECT_TRUE(view.ok);
    EXPECT_EQ(view.busy, 0);
  }
  EXPECT_EQ(view.captions.title, "印刷の設定");
}

// A driver may offer two sizes under one name: the list shows each name
// once where the driver first names it, and a name stands for the wanted
// paper (the setting's, else the language's) when that is one of its sizes,
// else for its first; so a wanted paper the printer offers is chosen.
TEST_F(PrinterSetup, ThePaperListNamesEachPaperOnceAndKeepsTheWantedPaper) {
  using Papers = std::vector<std::pair<std::string, int>>;
  const std::vector<print::Paper> japanese{
      {"C5 封筒", 28}, {"C5 封筒", 28}, {"タブロイド / ANSI B", 3}, {"タブロイド / ANSI B", 4}, {"A4", 9}};
  const struct {
    const char* language;
    const char* setting;
    std::vector<print::Paper> offered;
    Papers listed;
    int chosen;
  } cases[] = {
      {"0", "", japanese, {{"C5 封筒", 28}, {"タブロイド / ANSI B", 3}, {"A4", 9}}, 2},
      // the wanted code first of its name, second, and absent
      {"0", "3", japanese, {{"C5 封筒", 28}, {"タブロイド / ANSI B", 3}, {"A4", 9}}, 1},
      {"0", "4", japanese, {{"C5 封筒", 28}, {"タブロイド / ANSI B", 4}, {"A4", 9}}, 1},
      {"0", "5", japanese, {{"C5 封筒", 28}, {"タブロイド / ANSI B", 3}, {"A4", 9}}, 0},
      {"1",
       "",
       {{"Tabloid / ANSI B", 3}, {"Envelope C5", 28}, {"Tabloid / ANSI B", 4}, {"Envelope C5", 28}, {"Letter", 1}},
       {{"Tabloid / ANSI B", 3}, {"Envelope C5", 28}, {"Letter", 1}},
       2},
      {"1",
       "4",
       {{"Tabloid / ANSI B", 3}, {"Envelope C5", 28}, {"Tabloid / ANSI B", 4}, {"Envelope C5", 28}, {"Letter", 1}},
       {{"Tabloid / ANSI B", 4}, {"Envelope C5", 28}, {"Letter", 1}},
       0},
      // the language's paper as the second size of its name
      {"1", "", {{"Letter", 50}, {"A4", 9}, {"Letter", 1}}, {{"Letter", 1}, {"A4", 9}}, 0},
      {"1", "", {{"A4", 9}, {"Letter", 1}}, {{"A4", 9}, {"Letter", 1}}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " / " + c.setting + " / " + c.offered.front().name);
    vt::test::UseLanguageSet(c.language);
    PaperSetting(c.setting);
    catalog.officePapers = c.offered;
    PrinterSetupModel model(view, catalog);
    model.Load();
    Papers listed;
    for (const print::Paper& p : model.Papers()) listed.emplace_back(p.name, p.code);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(model.ChosenPaper(), c.chosen);
    EXPECT_EQ(view.shownPaper, c.chosen);
  }
}

TEST_F(PrinterSetup, OkHandsTheChoiceOverAndTheRememberedPrinterWinsNextTime) {
  vt::test::UseLanguageSet("0");
  {
    PrinterSetupModel model(view, catalog);
    model.Load();
    model.ChoosePrinter(1);  // Lab: A4, A3
    EXPECT_EQ(model.ChosenPaper(), 0);
    model.ChoosePaper(1);
    model.Ok();
    EXPECT_TRUE(model.Confirmed());
    EXPECT_EQ(view.closed, 1);
  }
  EXPECT_EQ(GraphMakeSolen::PrintPrinterName, "Lab");
  EXPECT_EQ(GraphMakeSolen::PrintPaperSize, 8);
  PrinterSetupModel again(view, catalog);
  again.Load();
  EXPECT_EQ(again.ChosenPrinter(), 1) << "the remembered printer, not the default";
  again.Cancel();
  EXPECT_EQ(GraphMakeSolen::PrintPrinterName, "");
  EXPECT_EQ(GraphMakeSolen::PrintPaperSize, 0);
  EXPECT_FALSE(again.Confirmed());
}

TEST_F(PrinterSetup, OpensReadyToPrintWhateverTheSystemNamesAndSaysSoWithoutPrinters) {
  SetLanguage("0");
  const struct {
    const char* remembered;
    const char* systemDefault;
    int chosen;  // index in Office, Lab
  } cases[] = {
      {"", "Lab", 1},      // the system's default
      {"Lab", "Office", 1},  // the remembered printer wins
      {"Gone", "Lab", 1},  // a remembered printer that is gone: the default
      {"", "", 0},         // no default (a CUPS without one): the first printer
      {"Gone", "Gone", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.remembered) + " / " + c.systemDefault);
    SetRememberedPrinterName(c.remembered);
    catalog.defaultName = c.systemDefault;
    PrinterSetupModel model(view, catalog);
    model.Load();
    EXPECT_EQ(model.ChosenPrinter(), c.chosen);
    EXPECT_EQ(view.shownPrinter, c.chosen);
    EXPECT_FALSE(model.Papers().empty());
    EXPECT_GE(view.shownPaper, 0);
    EXPECT_TRUE(view.ok);
    model.Activate();
    EXPECT_TRUE(boxes->Keys().empty());
  }

  catalog.names.clear();
  PrinterSetupModel none(view, catalog);
  none.Load();
  EXPECT_TRUE(none.NoPrinter());
  EXPECT_FALSE(view.ok);
  none.Ok();
  EXPECT_FALSE(none.Confirmed());
  none.Activate();
  EXPECT_EQ(boxes->Keys(), std::vector<std::string>{"PRNT-I-0001"});
  EXPECT_EQ(boxes->Shown().front().text, "プリンターがインストールされていません。");
  EXPECT_EQ(view.closed, 1);
}

TEST_F(PrinterSetup, WindowListsPrintersAndPapersAndOkPrints) {
  vt::test::UseLanguageSet("1");
  GraphMakeSolen::PrintPrinterName = "Earlier";
  bool chosen = false;
  {
    platform::ScopedModalHook hook([](QDialog& d) {
      auto* printers = d.findChild<QComboBox*>("cmbPrinter");
      auto* papers = d.findChild<QComboBox*>("cmbPaper");
      ASSERT_EQ(printers->count(), 2);
      EXPECT_EQ(printers->currentText(), "Office");
      EXPECT_EQ(papers->currentText(), "Letter");
      printers->setCurrentIndex(1);
      emit printers->activated(1);
      EXPECT_EQ(papers->count(), 2);
      papers->setCurrentIndex(1);
      d.findChild<QPushButton*>("btnOK")->click();
    });
    frmPrinterSetup form(catalog);
    platform::RunModal(form);
    chosen = form.Model().Confirmed();
  }
  EXPECT_TRUE(chosen);
  EXPECT_EQ(GraphMakeSolen::PrintPrinterName, "Lab");
  EXPECT_EQ(GraphMakeSolen::PrintPaperSize, 8);
  EXPECT_EQ(GetRememberedPrinterName(), "Lab");
  EXPECT_EQ(GetDialogOpen(), kFalse);

  // Closed without OK or Cancel: the choice stays, and nothing is printed.
  platform::ScopedModalHook close([](QDialog& d) { d.close(); });
  EXPECT_FALSE(ChoosePrinterAndPaper());
  EXPECT_EQ(GraphMakeSolen::PrintPrinterName, "Lab");
}

// The window as it opens in each language, with the captions of that
// language's resource INI, against its reference picture.
TEST_F(PrinterSetup, WindowPictureInEachLanguage) {
  LoadCommonFormat();  // the look of forms, as the start-up loads it
  for (const std::string language : {"0", "1"}) {
    SCOPED_TRACE(language);
    vt::test::UseLanguageSet(language);
    frmPrinterSetup form(catalog);
    vt::test::ExpectMatchesReference(
        vt::test::WindowPicture(form),
        vt::test::FormsReference(language == "0" ? "frmPrinterSetup-ja.png" : "frmPrinterSetup-en.png"));
    form.hide();
  }
}
