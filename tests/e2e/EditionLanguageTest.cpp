// Each edition speaks one language to the last word: the installed program
// under a real X server, in a process locale that is not the edition's, is
// driven with the pointer through its windows and dialogs (the chart view,
// an open date picker calendar, the menus' dialogs, the weight-loss plan and
// its chart, the user list's registration and deletion with their message
// boxes, a new device's download with the user choice, the shutdown's
// progress) while it records every text its windows show
// (VANTREL_SHOWN_TEXTS, forms/ShownTexts.h); no text may hold a word of the
// other language. Variants in a Japanese or English process locale run
// where the machine has that locale.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>

#include "EditionRun.h"
#include "InstalledTree.h"
#include "ReferencePicture.h"

using namespace e2e;

namespace {

// The people of the fixtures: names are no words of either language.
const std::set<std::string> kPeopleNames = {"Anna",  "B",     "Berg",    "Ann",      "Hannah",    "Sato",
                                            "Ichiro", "Suzuki", "Misaki", "Takahashi", "Ken",      "Tanaka",
                                            "佐藤",  "花子",  "鈴木",    "一郎",     "高橋",      "美咲",
                                            "田中",  "健",    "佐藤花子", "鈴木一郎", "高橋美咲", "田中健"};
// Latin words a Japanese window may show: product names, units and
// abbreviations Japanese writes in Latin letters.
const std::set<std::string> kLatinInJapanese = {"Vantrel", "Daxomer", "Vitrano", "OK", "USB", "PDF", "CSV", "kg",
                                                "cm",      "km",      "kcal",    "Ex", "METs", "BMI", "ID", "RMR"};

// The designations of paper sizes in the printer choice, which Japanese
// writes in Latin letters too ("A4", "JIS B5", "レター / ANSI A").
const std::set<std::string> kPaperDesignations = {"A",   "B",  "C",  "D",     "E", "JIS", "ISO",
                                                  "ANSI", "ARCH", "PRC", "US", "DL", "Super", "in"};

// The shown text without mnemonic marks ("はい(&Y)", "&Yes").
QString WithoutMnemonics(QString text) {
  static const QRegularExpression kMarked(QStringLiteral("\\(&[A-Za-z0-9]\\)"));
  return text.remove(kMarked).remove('&');
}

// The words of a text that belong to the other language, people's names
// aside.
std::vector<std::string> ForeignWords(const std::string& shown, bool english, bool paper) {
  const QString text = WithoutMnemonics(QString::fromStdString(shown));
  std::vector<std::string> foreign;
  static const QRegularExpression kLatinWord(QStringLiteral("[A-Za-z]+"));
  static const QRegularExpression kJapaneseRun(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{F900}-"
                                                              "\\x{FAFF}\\x{FF00}-\\x{FFEF}]+"));
  if (english) {
    for (auto m = kJapaneseRun.globalMatch(text); m.hasNext();) {
      const std::string run = m.next().captured().toStdString();
      if (!kPeopleNames.count(run)) foreign.push_back(run);
    }
  } else {
    for (auto m = kLatinWord.globalMatch(text); m.hasNext();) {
      const std::string word = m.next().captured().toStdString();
      if (!kLatinInJapanese.count(word) && !kPeopleNames.count(word) && !(paper && kPaperDesignations.count(word)))
        foreign.push_back(word);
    }
  }
  return foreign;
}

std::set<std::string> InstalledLocales() {
  std::set<std::string> out;
  std::istringstream in(vt::test::RunShellCommand("locale -a").output);
  for (std::string line; std::getline(in, line);) {
    std::transform(line.begin(), line.end(), line.begin(), ::tolower);
    line.erase(std::remove(line.begin(), line.end(), '-'), line.end());
    out.insert(line);
  }
  return out;
}

// Compiles a locale such as "ja_JP.UTF-8" from the system's locale sources
// into <folder>/<locale>, as glibc reads it under LOCPATH; gives "" or why
// it could not.
std::string CompileLocale(const std::string& locale, const fs::path& folder) {
  const auto dot = locale.find('.');
  if (dot == std::string::npos) return "no character set in " + locale;
  const std::string command = "localedef -i " + vt::test::ShellQuoted(locale.substr(0, dot)) + " -f " +
                              vt::test::ShellQuoted(locale.substr(dot + 1)) + " " +
                              vt::test::ShellQuoted((folder / locale).string()) + " 2>&1";
  const auto result = vt::test::RunShellCommand(command);
  return result.status == 0 ? std::string() : command + ": " + result.output;
}


struct Variant {
  const char* edition;  // "ja", "en"
  const char* locale;
};

class EditionLanguage : public ::testing::TestWithParam<Variant> {};

TEST_P(EditionLanguage, EveryWindowShowsOnlyTheEditionsLanguage) {
  const Variant v = GetParam();
  const bool english = std::string(v.edition) == "en";
  std::string wanted = v.locale;
  std::transform(wanted.begin(), wanted.end(), wanted.begin(), ::tolower);
  wanted.erase(std::remove(wanted.begin(), wanted.end(), '-'), wanted.end());
  // A locale the machine lacks is compiled from its locale sources into a
  // folder of the test's own, which the program finds through LOCPATH.
  vt::test::TempDir compiled;
  std::optional<ScopedEnv> locpath;
  if (!InstalledLocales().count(wanted)) {
    const std::string made = CompileLocale(v.locale, compiled.Path());
    if (!made.empty())
      GTEST_SKIP() << "the locale " << v.locale << " is neither installed (locale -a) nor compiled here: " << made;
    locpath.emplace("LOCPATH", compiled.Path().string());
  }

  EditionRun run(english, v.locale);
  run.Install();
  ProgramDisplay x(1280, 1024);
  ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
  ASSERT_TRUE(run.Start(x));
  std::this_thread::sleep_for(500ms);

  // The date picker's calendar, opened with its drop-down button.
  ASSERT_TRUE(run.Click("frmTerminal/dtDateEnd", 0.93)) << vt::test::ReadFile(run.RecordFile());
  const auto popups = run.Others(10s);
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].kind, "QCalendarPopup");
  std::this_thread::sleep_for(700ms);
  const QImage calendar = x.Grab(popups[0].id);
  const std::string name = std::string("date-picker-calendar-") + v.edition + ".png";
  const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / name;
  calendar.save(QString::fromStdString(out.string()));
  vt::test::ExpectMatchesReference(calendar, vt::test::SourceDir() / "tests/e2e/data" / name);
  run.CloseOthers();

  // The dialogs of the menus and the toolbar; a download without a device
  // and a report without a printer answer with message boxes.
  run.OpenMenu("mnuMenuHelp", "mnuVersion");
  run.OpenMenu("mnuMenuEdit", "mnuEditUser");
  run.OpenMenu("mnuMenuJob", "mnuReport");
  ASSERT_TRUE(run.Click("frmTerminal/btnSimulation"));
  EXPECT_TRUE(run.WaitFor("frmSimulationWeight", 10s)) << "the simulation opened no window";
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(run.Click("frmSimulationWeight/btnGraph"));
  EXPECT_TRUE(run.WaitFor("frmSimulationGraph", 10s)) << "the plan's chart opened no window";
  run.CloseOthers();
  // The user list, with the start-up user chosen: a registration without a
  // name tells so, deleting a user with stored days asks first (answered
  // no by the close box).
  ASSERT_TRUE(run.Click("frmTerminal/mnuMenuMove"));
  ASSERT_TRUE(run.Click("QMenu/mnuUserList"));
  std::this_thread::sleep_for(1500ms);
  run.OpenMenu("mnuMenuEdit", "mnuNewUser", "frmUserRegist/btnUserRegist");
  run.OpenMenu("mnuMenuEdit", "mnuDeleteUser", "frmUserDelete/btnUserDelete");
  // A device of the edition's language that no user owns: the download
  // asks whom it belongs to, it is given to the first listed user (a double
  // click) and its days are downloaded.
  const pid_t device = PlugSample(x.DeviceDir(), run.Root() / "log/device.log",
                                  english ? "vero-normal-eng" : "vero-normal-jpn");
  ASSERT_GT(device, 0);
  const std::string trace = (run.Root() / "log/trace.log").string();
  EXPECT_TRUE(run.WaitFor("frmRecvMsgNewCPU", 60s)) << vt::test::ReadFile(trace);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(run.Click("frmRecvMsgNewCPU/btnSelectUser"));
  EXPECT_TRUE(run.WaitFor("frmUserSelectDialog", 10s)) << vt::test::ReadFile(trace);
  std::this_thread::sleep_for(500ms);
  EXPECT_TRUE(run.Click("frmUserSelectDialog/lvUserList#0", 0.5, 0.5, 2));
  EXPECT_TRUE(run.WaitFor("frmRecvData", 10s)) << vt::test::ReadFile(trace);
  EXPECT_TRUE(run.WaitFor("frmRecvData", 60s, false)) << vt::test::ReadFile(trace);
  run.CloseOthers();
  kill(device, SIGTERM);
  waitpid(device, nullptr, 0);
  // The shutdown shows its progress while it compacts the database.
  run.End();
  const ShownRecord record = run.Record();

  std::set<std::string> kinds;
  int foreign = 0;
  for (const auto& [where, text] : record.texts) {
    kinds.insert(where.substr(0, where.find('/')));
    // The system's printers are named by their owner.
    if (where.ends_with("/cmbPrinter")) continue;
    for (const std::string& word : ForeignWords(text, english, where.ends_with("/cmbPaper"))) {
      ADD_FAILURE() << where << ": \"" << text << "\" has \"" << word << "\"";
      ++foreign;
    }
  }
  for (const char* kind : {"frmTerminal", "QCalendarPopup", "frmVersion", "frmUserModify", "frmPrinterSetup",
                           "frmSimulationWeight", "frmSimulationGraph", "frmUserRegist", "frmUserDelete", "frmRecvMsgNewCPU", "frmUserSelectDialog",
                           "frmRecvData", "frmProgressBar", "QMessageBox"})
    EXPECT_TRUE(kinds.count(kind)) << kind << " was not read";
  // The boxes' buttons speak the resource texts, whether or not Qt has a
  // translation of its own.
  const std::string resources =
      (vt::test::SourceDir() / (english ? "data/app/lang/en/resource.ini" : "data/conf/resource.ini")).string();
  for (const char* key : {"CAPTION_BTNOK", "CAPTION_BTNNO"}) {
    const std::string caption = GetIniString(resources, "MESSAGEBOX", key);
    EXPECT_TRUE(std::any_of(record.texts.begin(), record.texts.end(), [&](const auto& t) {
      return t.first.starts_with("QMessageBox/") && t.second == caption;
    })) << "no message box button \"" << caption << "\"";
  }
  ::testing::Test::RecordProperty("texts_read", static_cast<int>(record.texts.size()));
  std::string windows;
  for (const std::string& kind : kinds) windows += (windows.empty() ? "" : " ") + kind;
  ::testing::Test::RecordProperty("windows_read", windows);
  EXPECT_EQ(foreign, 0);
}

INSTANTIATE_TEST_SUITE_P(EditionAndLocale, EditionLanguage,
                         ::testing::Values(Variant{"ja", "C.UTF-8"}, Variant{"en", "C.UTF-8"},
                                           Variant{"ja", "ja_JP.UTF-8"}, Variant{"en", "ja_JP.UTF-8"},
                                           Variant{"ja", "en_US.UTF-8"}, Variant{"en", "en_US.UTF-8"}),
                         [](const auto& info) {
                           std::string n = std::string(info.param.edition) + "_in_" + info.param.locale;
                           std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return n;
                         });

}  // namespace
