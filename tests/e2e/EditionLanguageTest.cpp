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
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "InstalledTree.h"
#include "ReferencePicture.h"
#include "ScreenPointer.h"
#include "SampleUsers.h"

using namespace e2e;

namespace {

// What the program's record says: the windows shown now and where their
// named controls are, and every text shown since the start.
struct ShownRecord {
  struct Window {
    unsigned id = 0;
    std::string kind;
    QRect place;
    std::string title;
  };
  std::vector<Window> windows;
  std::map<std::string, QRect> places;
  std::vector<std::pair<std::string, std::string>> texts;  // where, text

  static ShownRecord Read(const fs::path& file) {
    ShownRecord r;
    std::istringstream in(vt::test::ReadFile(file));
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> f;
      std::istringstream fields(line);
      for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
      if (f.size() >= 7 && f[0] == "window")
        r.windows.push_back({static_cast<unsigned>(std::stoul(f[1])), f[2],
                             QRect(std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6])),
                             f.size() > 7 ? f[7] : ""});
      else if (f.size() == 6 && f[0] == "place")
        r.places[f[1]] = QRect(std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]));
      else if (f.size() == 3 && f[0] == "text")
        r.texts.emplace_back(f[1], f[2]);
    }
    return r;
  }
  const Window* Find(const std::string& kind) const {
    for (const Window& w : windows)
      if (w.kind == kind) return &w;
    return nullptr;
  }
};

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

// One run of the program in an edition and a process locale, driven with
// the pointer through its windows.
class EditionRun {
 public:
  EditionRun(bool english, const std::string& locale)
      : english_(english),
        lang_("LANG", locale),
        all_("LC_ALL", locale),
        language_("LANGUAGE", ""),
        record_("VANTREL_SHOWN_TEXTS", (tree_.Root() / "temp/shown.txt").string()),
        backends_("VANTREL_USB_BACKENDS", "emulator") {}

  const fs::path& Root() const { return tree_.Root(); }

  fs::path RecordFile() const { return tree_.Root() / "temp/shown.txt"; }
  ShownRecord Record() const { return ShownRecord::Read(RecordFile()); }

  void Install() {
    tree_.Configure("POLLING_INTERVAL", "300");
    if (english_) tree_.Configure("LANG", "1");
    const std::string hook = (vt::test::SourceDir() / "scripts/run.d/20-message-language.sh").string();
    ASSERT_EQ(std::system(("bash '" + hook + "' '" + tree_.Root().string() + "'").c_str()), 0);
    ASSERT_TRUE(tree_.MakeDatabase());
    // The user the program starts on (U000000001) and four more.
    AddUserWithDays(tree_.Root());
    AddSampleUsers(tree_.Root(), !english_, 10);
    // A saved weight-loss plan of the start-up user, which its chart shows.
    ASSERT_TRUE(WithTreeDatabase(tree_.Root(), [] {
      SimulationData plan = chartfix::Plan("20250301", "20250530", "62.5", "58.0");
      plan.DietPeriod = "2";
      plan.LossWeight = "4.5";
      plan.StartHeight = "170";
      plan.UnitFlag = "0";
      plan.ReducedDiet = "False";
      chartfix::InsertPlan(chartfix::StoredUser{}.userId, plan);
    }));
  }

  // Starts the program and waits for its chart view with the first chart.
  bool Start(vt::test::X11Session& x) {
    x_ = &x;
    pointer_.emplace(x.Display());
    program_ = vt::test::StartTiedProcess({(tree_.Root() / "app/Vantrel").string()});
    if (program_ <= 0) return false;
    for (int i = 0; i < 600; ++i) {
      if (Main() && vt::test::ReadFile(tree_.Root() / "log/trace.log").find("DrawChart           |Normal END") !=
                        std::string::npos)
        return true;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "no chart view; trace:\n" << vt::test::ReadFile(tree_.Root() / "log/trace.log");
    return false;
  }

  unsigned Main() const {
    const ShownRecord r = Record();
    const auto* w = r.Find("frmTerminal");
    return w ? w->id : 0;
  }

  // Clicks a named control, menu entry or list row ("frmTerminal/dtDateEnd",
  // "QMenu/mnuVersion") at a point of its place given as shares of its width
  // and height; false when it is not shown.
  bool Click(const std::string& name, double across = 0.5, double down = 0.5, int count = 1) {
    ShownRecord r;
    for (int i = 0; i < 60; ++i) {
      r = Record();
      if (r.places.count(name) && r.Find("frmTerminal")) break;
      std::this_thread::sleep_for(50ms);
    }
    if (!r.places.count(name) || !r.Find("frmTerminal")) return false;
    const QRect place = r.places.at(name);
    const QRect main = r.Find("frmTerminal")->place;
    const QPoint at(place.x() - main.x() + static_cast<int>(place.width() * across),
                    place.y() - main.y() + static_cast<int>(place.height() * down));
    pointer_->Click(Main(), at, count);
    return true;
  }

  // Waits for a window of the kind to be shown (or, `shown` false, to be
  // gone); false when it is not in time.
  bool WaitFor(const std::string& kind, std::chrono::milliseconds timeout, bool shown = true) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if ((Record().Find(kind) != nullptr) == shown) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  // The windows shown besides the main window, waited for up to `timeout`.
  std::vector<ShownRecord::Window> Others(std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
      std::vector<ShownRecord::Window> others;
      for (const auto& w : Record().windows)
        if (w.kind != "frmTerminal" && w.kind != "QMenu") others.push_back(w);
      if (!others.empty() || std::chrono::steady_clock::now() >= until) return others;
      std::this_thread::sleep_for(50ms);
    }
  }

  // Closes every window besides the main one with the close box's request
  // (a question a closing window asks is closed the same way).
  void CloseOthers() {
    for (int round = 0; round < 8; ++round) {
      const auto others = Others(300ms);
      if (others.empty()) return;
      std::this_thread::sleep_for(400ms);  // its texts recorded
      for (const auto& w : others) x_->RequestClose(w.id);
      std::this_thread::sleep_for(300ms);
    }
    ADD_FAILURE() << "a window stays open";
  }

  // Opens a menu entry of the main window and records the window it opens;
  // `button`, when given, is then pressed in that window, where it asks its
  // question or tells its message in a message box.
  void OpenMenu(const std::string& menu, const std::string& item, const std::string& button = "") {
    SCOPED_TRACE(item);
    ASSERT_TRUE(Click("frmTerminal/" + menu)) << menu << " is not shown";
    ASSERT_TRUE(Click("QMenu/" + item)) << item << " is not shown";
    EXPECT_FALSE(Others(10s).empty()) << item << " opened no window";
    if (!button.empty()) PressForBox(button);
    CloseOthers();
  }

  void PressForBox(const std::string& button) {
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(Click(button)) << button << " is not shown";
    for (int i = 0; i < 200; ++i) {
      for (const auto& w : Record().windows)
        if (w.kind == "QMessageBox") return;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << button << " showed no message box";
  }

  void End() {
    if (const unsigned main = Main()) x_->RequestClose(main);
    EXPECT_EQ(RunToEnd(program_, 60s), 0);
  }

 private:
  bool english_;
  StagedCopy tree_;
  ScopedEnv lang_, all_, language_, record_, backends_;
  vt::test::X11Session* x_ = nullptr;
  std::optional<vt::test::ScreenPointer> pointer_;
  pid_t program_ = -1;
};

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
