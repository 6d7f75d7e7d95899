// On a database of 20 users with ten years of days each: start-up to the
// first shown main window, the splash's hold excluded (a clock that does not
// wait), paired with a raw sqlite3 open and read of the same database; and
// one chart switch of the chart view over six months (database, chart
// files, drawn picture) in each edition, paired with a raw read of those
// days drawn as bars with a plain QPainter.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>
#include "ChartFileDays.h"
#include "PairedBenchmark.h"
#include "testsupport/chartdata/ChartDayFixtures.h"
#include "testsupport/chartdata/ChartDbFixture.h"
#include "testsupport/core/LanguageSet.h"

#include <filesystem>
#include "chartdata/GraphMakeSolen.h"
#include "core/IniFileAccess.h"
#include "core/OSCheck.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "db/CommonADO.h"
#include "db/DBSetup.h"
#include "db/QVDBAccess.h"
#include "forms/frmTerminal.h"
#include "fs/NativePath.h"
#include "mainwin/SingleInstance.h"
#include "mainwin/TerminalChart.h"
#include "testsupport/mainwin/RecordingChartView.h"
#include "seams/Clock.h"
#include "seams/MessageBoxes.h"
#include "seams/ProgramEnd.h"

namespace {

constexpr int kUsers = 20;
// The user the start-up opens the chart view of (LAST_USER_ID), whose six
// months the Japanese edition's chart switch draws.
constexpr const char* kLastUser = "U000000007";
// The user whose monitor counts in pounds and miles, whose six months the
// English edition's chart switch draws.
constexpr int kImperialUser = 8;

// The installed tree with its database, filled once for the whole run.
struct LargeInstallation {
  LargeInstallation() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "vantrel-startup-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root = pattern;
    fs::copy(fs::path(VT_SOURCE_DIR) / "data", root, fs::copy_options::recursive);
    for (const char* d : {"data/mdb", "log", "temp", "help"}) fs::create_directories(root / d);
    fs::current_path(root / "app");
    setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
    Ini_InitConfigPath();
    std::string error, path, password;
    if (!InstallDefaultDatabase(error) || QVDB_Open(path, password) != 0) std::abort();
    for (int u = 1; u <= kUsers; ++u) {
      chartfix::StoredUser user;
      char id[16];
      std::snprintf(id, sizeof id, "U%09d", u);
      user.userId = id;
      user.nick = "User " + std::to_string(u);
      chartfix::InsertUser(user);
      std::vector<ChartDayRecord> days;
      int n = 0;
      for (CalendarDate d = CalendarDate::Parse("2016/01/01"); d <= CalendarDate::Parse("2025/12/31"); d = d + 1, ++n) {
        char receiveId[16];
        std::snprintf(receiveId, sizeof receiveId, "R%09d", u * 1000 + n / 30);
        const int steps = 3000 + (d.days * 389) % 11000;
        days.push_back(u == kImperialUser ? chartfix::ImperialStoredDay(d.ToSlashYmd(), steps, receiveId, 1 + n % 30)
                                          : chartfix::StoredDay(d.ToSlashYmd(), steps, receiveId, 1 + n % 30));
      }
      chartfix::InsertDays(user.userId, days);
    }
    QVDB_Close();
    WriteIniString(GetConfigPath(), "OTHER", "LAST_USER_ID", kLastUser);
    SetConfigPath("");
  }
  ~LargeInstallation() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
};

LargeInstallation& Installation() {
  static LargeInstallation installation;
  return installation;
}

void ResetForAFreshStart() {
  QVDB_Close();
  ResetSharedStateForTests();
  ResetMessageResourceForTests();
  ResetCommonFormatForTests();
  ReleaseSingleInstanceForTests();
  SetConfigPath("");
}

// The peer: open the same database with its key and read the row of the
// user the window opens. Gives the users read.
std::size_t RawOpenAndReadUsers() {
  sqlite3* db = nullptr;
  std::string detail;
  if (OpenKeyedDatabase(platform::NativePath("..\\data\\mdb\\ZOLT.mdb"), DefaultDatabasePassword(), KeyedOpen::ReadOnly,
                        db, detail) != SQLITE_OK)
    return 0;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM [USER] WHERE [USER_ID] = ?", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, kLastUser, -1, SQLITE_STATIC);
  std::size_t rows = 0;
  while (sqlite3_step(st) == SQLITE_ROW) ++rows;
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return rows;
}

// Start-up to the first shown window: the chart view of the last user, the
// user the peer reads.
void BM_StartupToFirstWindow(benchmark::State& state) {
  Installation();
  platform::ManualClock clock;  // the splash's hold costs no time
  platform::SetClock(&clock);
  platform::ScopedScriptedBoxes boxes;
  platform::ScopedRecordingEnd end;
  std::unique_ptr<frmTerminal> window;
  vt::bench::RunPaired(
      state, "users",
      [&]() -> std::size_t {
        ResetForAFreshStart();
        window = std::make_unique<frmTerminal>();
        if (!window->Load()) return 0;
        window->show();
        QCoreApplication::processEvents();
        return GetCurrentUserID() == kLastUser && IsScreenJob() != kFalse ? 1 : 0;
      },
      RawOpenAndReadUsers,
      [&] {
        if (window) window->CloseFromCode();  // no compaction
        window.reset();
      });
  platform::SetClock(nullptr);
  ResetForAFreshStart();
}
BENCHMARK(BM_StartupToFirstWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

// The peer of a chart switch: the days of the chart's range read with raw
// sqlite3 on a connection of its own (opened with the key and the program's
// collations, which the day table's columns use) and drawn as bars with a
// plain QPainter. Gives the days drawn.
class RawReadAndPaint {
 public:
  RawReadAndPaint() {
    std::string detail;
    if (OpenKeyedDatabase(platform::NativePath("..\\data\\mdb\\ZOLT.mdb"), DefaultDatabasePassword(),
                          KeyedOpen::ReadOnly, db_, detail) != SQLITE_OK)
      return;
    sqlite3_prepare_v2(db_,
                       "SELECT [MEASUREMENT_DAY], [STEP_COUNT] FROM [DAY_MEASUREMENT] WHERE [USER_ID] = ? AND "
                       "[MEASUREMENT_DAY] BETWEEN ? AND ? ORDER BY [MEASUREMENT_DAY]",
                       -1, &st_, nullptr);
  }
  ~RawReadAndPaint() {
    sqlite3_finalize(st_);
    sqlite3_close_v2(db_);
  }
  bool Ready() const { return st_ != nullptr; }
  std::size_t operator()(const std::string& user, const std::string& from, const std::string& to) {
    sqlite3_bind_text(st_, 1, user.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st_, 2, from.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st_, 3, to.c_str(), -1, SQLITE_TRANSIENT);
    picture_.fill(Qt::white);
    QPainter painter(&picture_);
    std::size_t days = 0;
    while (sqlite3_step(st_) == SQLITE_ROW) {
      const int steps = sqlite3_column_int(st_, 1);
      painter.fillRect(10 + 4 * static_cast<int>(days++), 400 - steps / 40, 3, steps / 40, Qt::darkCyan);
    }
    painter.end();
    sqlite3_reset(st_);
    benchmark::DoNotOptimize(picture_.constBits());
    return days;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* st_ = nullptr;
  QImage picture_{720, 420, QImage::Format_RGB32};
};

std::string Ymd(const std::string& slashDate) {
  std::string ymd;
  for (char c : slashDate)
    if (c != '/') ymd += c;
  return ymd;
}

// Puts the chart settings of the edition `language` ("0" Japanese, "1"
// English) into the installation, as an installation of it has them.
void UseEdition(const std::string& language) {
  namespace fs = std::filesystem;
  vt::test::UseLanguageSet(language);
  fs::copy_file(fs::path(VT_SOURCE_DIR) / "data" / "conf" / (language == "1" ? "graph_en.cnf" : "graph.cnf"),
                Installation().root / "conf" / "graph.cnf", fs::copy_options::overwrite_existing);
}

// Six months of `userId` by 28-day periods in the edition `language`,
// switching between two chart kinds: each switch makes the chart files anew
// and draws them. Paired with the same days read raw and drawn as plain
// bars.
void ChartSwitchSixMonths(benchmark::State& state, const char* userId, const std::string& language) {
  Installation();
  ResetForAFreshStart();
  platform::ScopedScriptedBoxes boxes;
  Ini_InitConfigPath();
  UseEdition(language);
  std::string path, password;
  if (QVDB_Open(path, password) != 0) std::abort();
  LoadMessageResource();
  GraphMakeSolen::ChartPrepareSolen(Ini_GetChartIniPath());
  SetScreenState("S_JOB");
  SetCurrentUser(userId, "");
  RecordingChartView view;
  view.range = {"2025/12/25", "2025/12/31"};
  TerminalChart chart(view);
  chart.InitChartView();
  chart.PeriodPressed(kPeriodSixMonths, kLeftMouseButton);
  RawReadAndPaint peer;
  if (!peer.Ready()) std::fprintf(stderr, "the chart switch's peer could not open the database or prepare its query\n");
  std::int16_t kind = kKindSteps;
  vt::bench::RunPaired(
      state, "days",
      [&]() -> std::size_t {
        chart.KindPressed(kind, kLeftMouseButton);
        kind = kind == kKindSteps ? kKindActivityCal : kKindSteps;
        if (!boxes->Keys().empty() || chart.InterfaceFile().empty()) return 0;
        return vt::bench::ChartFileDays(platform::NativePath(chart.InterfaceFile()));
      },
      [&] { return peer(userId, Ymd(view.ChartFromDate()), Ymd(view.ChartToDate())); });
  chart.ClearChartCache();
  UseEdition("0");
  ResetForAFreshStart();
}

// The Japanese edition's chart switch of user 7, a metric user.
void BM_ChartSwitchSixMonths(benchmark::State& state) { ChartSwitchSixMonths(state, kLastUser, "0"); }
BENCHMARK(BM_ChartSwitchSixMonths)->Unit(benchmark::kMillisecond)->UseManualTime();

// The English edition's chart switch of the imperial user.
void BM_ChartSwitchSixMonthsEnglish(benchmark::State& state) {
  char userId[16];
  std::snprintf(userId, sizeof userId, "U%09d", kImperialUser);
  ChartSwitchSixMonths(state, userId, "1");
}
BENCHMARK(BM_ChartSwitchSixMonthsEnglish)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
