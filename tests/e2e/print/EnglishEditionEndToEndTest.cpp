// The English edition as a newcomer sets it up: installed by scripts/install
// with English chosen, set up by the steps of scripts/run (the database, the
// language set, the emulator's sample device), and started under the C
// locale of a fresh machine or a container. The sample device downloads, the
// chart view is English (against its reference picture), and a page printed
// onto the test print queue is English, dates in the English format.
#include <gtest/gtest.h>

#include <QPoint>
#include <fstream>

#include "ChartViewDriver.h"
#include "DeviceImage.h"
#include "InstalledTree.h"
#include "PrintQueue.h"
#include "ReferencePicture.h"
#include "ScreenPointer.h"
#include "ShellCommand.h"
#include "testsupport/db/UserFixtures.h"

using namespace e2e;

namespace {

constexpr char kUser[] = "U000000001";

std::string Quoted(const fs::path& p) { return vt::test::ShellQuoted(p.string()); }

// The set-up steps of scripts/run, in its order; false at the first that fails.
bool RunSetUpSteps(const fs::path& home, std::string& said) {
  std::vector<fs::path> steps;
  for (const auto& e : fs::directory_iterator(vt::test::SourceDir() / "scripts/run.d"))
    if (e.path().extension() == ".sh") steps.push_back(e.path());
  std::sort(steps.begin(), steps.end());
  for (const fs::path& step : steps) {
    const auto r = vt::test::RunShellCommand("bash " + Quoted(step) + " " + Quoted(home) + " 2>&1");
    said += step.filename().string() + ": " + r.output;
    if (r.status != 0) return false;
  }
  return true;
}

// The emulator that the set-up started (its process id in
// log/device-emulator.pid), stopped when the test ends, as scripts/run
// stops it when the program ends.
class StartedEmulator {
 public:
  explicit StartedEmulator(const fs::path& home) {
    std::ifstream in(home / "log/device-emulator.pid");
    in >> pid_;
  }
  ~StartedEmulator() {
    if (pid_ > 0) kill(pid_, SIGTERM);
  }
  pid_t Pid() const { return pid_; }
  // Its command line, arguments separated by blanks.
  std::string CommandLine() const {
    std::string line = vt::test::ReadFile("/proc/" + std::to_string(pid_) + "/cmdline");
    std::replace(line.begin(), line.end(), '\0', ' ');
    return line;
  }

 private:
  pid_t pid_ = -1;
};

// Kana, CJK ideographs and full-width forms in UTF-8 text.
bool HoldsJapanese(const std::string& text) {
  const QString s = QString::fromUtf8(text);
  return std::any_of(s.begin(), s.end(), [](QChar c) {
    const ushort u = c.unicode();
    return (u >= 0x3000 && u <= 0x30ff) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xff00 && u <= 0xffef);
  });
}

}  // namespace

TEST(EnglishEditionEndToEnd, InstalledInEnglishTheSampleDownloadsAndChartsAndPrintedPageAreEnglish) {
  const vt::test::PrintQueue& queue = vt::test::Queue();
  ASSERT_TRUE(queue.found) << "no print-queue.env: run the PrintQueueSetup test (ctest -R Print)";
  if (!queue.skip.empty()) GTEST_SKIP() << "CUPS cannot run here: " << queue.skip;

  vt::test::TempDir dir;
  const fs::path home = dir.Path() / "vantrel";
  const auto installed = vt::test::RunShellCommand("VANTREL_HOME=" + Quoted(home) + " bash " +
                                                   Quoted(vt::test::SourceDir() / "scripts/install") + " " +
                                                   Quoted(vt::test::StageDir()) + " 2>&1");
  ASSERT_EQ(installed.status, 0) << installed.output;
  ConfigureTree(home, "LANG", "1");
  ConfigureTree(home, "LOG_LEVEL", "0");
  ConfigureTree(home, "COMPACT_DB", "0");
  ConfigureTree(home, "DOWNLOAD_DATA_RANGE", "0");  // the owner's first download takes every day unasked

  ProgramDisplay x(1280, 1024);  // its device folder is the one the set-up's emulator plugs into
  ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
  std::string said;
  ASSERT_TRUE(RunSetUpSteps(home, said)) << said;
  StartedEmulator emulator(home);
  ASSERT_GT(emulator.Pid(), 0) << said;
  EXPECT_NE(emulator.CommandLine().find("/samples/vero-normal-eng.img"), std::string::npos) << emulator.CommandLine();

  const auto samples = devimage::SampleDescriptions();
  const auto sample =
      std::find_if(samples.begin(), samples.end(), [](const auto& s) { return s.name == "vero-normal-eng"; });
  ASSERT_NE(sample, samples.end());
  ASSERT_TRUE(WithTreeDatabase(home, [&] {
    vt::test::AddUser({.id = kUser, .first = "Emma", .last = "Hart"});
    EXPECT_EQ(QVDB_SetUserIdOnCPUNo(sample->description.cpuNo, kUser), kTrue);
  }));

  ScopedEnv allC("LC_ALL", "C"), langC("LANG", "C"), backends("VANTREL_USB_BACKENDS", "emulator");
  ScopedEnv printer("LPDEST", queue.name);  // the user's default printer
  const pid_t program = vt::test::StartTiedProcess({(home / "app/Vantrel").string()});
  ASSERT_GT(program, 0);
  const auto trace = [&] { return vt::test::ReadFile(home / "log/trace.log"); };
  const std::string resources = (home / "conf/resource.ini").string();
  const unsigned window = x.WaitForWindow(GetIniString(resources, "USERSELECTION", "CAPTION_USER_GRAPH_TITLE"), 90s);
  ASSERT_NE(window, 0u) << "no chart view after the download; trace:\n" << trace();
  ChartView view(x, home, window);
  ASSERT_TRUE(view.PointerOk()) << "no XTEST on the X server";
  {
    const QImage shot = view.FirstChart();
    const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / "chart-view-x11-english-evaluation-week.png";
    shot.save(QString::fromStdString(out.string()));
    vt::test::ExpectMatchesReference(shot, vt::test::SourceDir() / "tests/e2e/data" / out.filename(), 48, 0.002);
  }
  EXPECT_NE(trace().find("Locale C has no short date format: the date formats of config.cnf are used"),
            std::string::npos)
      << trace();

  // A printed page: the print button, then OK on the printer choice, where
  // the default printer is chosen.
  const auto before = vt::test::PdfsNow();
  ASSERT_TRUE(view.Click("btnPrint"));
  const unsigned choice = x.WaitForWindow(GetIniString(resources, "PRINTER", "CAPTION_TITLE"), 30s);
  ASSERT_NE(choice, 0u) << trace();
  std::this_thread::sleep_for(2s);  // the printers and papers are listed once it shows
  x.Grab(choice).save(QString::fromStdString((fs::path(VT_BINARY_DIR) / "tests" / "printer-choice-english.png").string()));
  vt::test::ScreenPointer pointer(x.Display());
  pointer.Click(choice, QPoint((2400 + 1250 / 2) / 15, (1380 + 420 / 2) / 15));  // OK, at its twip place
  const fs::path pdf = vt::test::WaitForNewPdf(before);
  ASSERT_FALSE(pdf.empty()) << "no page printed; trace:\n" << trace();
  const std::string text =
      vt::test::RunShellCommand("pdftotext -layout " + vt::test::ShellQuoted(pdf.string()) + " - 2>&1").output;
  EXPECT_FALSE(HoldsJapanese(text)) << text;
  const std::string title = GetIniString((home / "conf/graph.cnf").string(), "SOLEN_DATAVIEW", "TITLELABEL");
  ASSERT_FALSE(title.empty());
  EXPECT_NE(text.find(title), std::string::npos) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(\b(0[1-9]|1[0-2])/[0-3]\d/20\d\d\b)"))) << "month/day/year:\n"
                                                                                           << text;

  x.RequestClose(window);
  EXPECT_EQ(RunToEnd(program, 60s), 0);
  EXPECT_EQ(Query(home, "SELECT sum(1) FROM [DAY_MEASUREMENT] NOT INDEXED WHERE USER_ID COLLATE BINARY = '" +
                            std::string(kUser) + "'"),
            std::to_string(sample->description.days));
  EXPECT_EQ(trace().find("|2|"), std::string::npos) << trace();
}
