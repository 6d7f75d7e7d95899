// On a database of 20 users with ten years of days each: start-up to the
// first shown main window, the splash's hold excluded (a clock that does not
// wait), paired with a raw sqlite3 open and read of the same database; and
// one chart switch of the chart view over six months (database, chart
// files, drawn picture), paired with a raw read of those days drawn as bars
// with a plain QPainter.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "chartdata/tests/ChartDayFixtures.h"
#include "chartdata/tests/ChartDbFixture.h"
#include <unistd.h>

#include <filesystem>
#include "core/IniFileAccess.h"
#include "core/OSCheck.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "db/DBSetup.h"
#include "db/QVDBAccess.h"
#include "chartdata/GraphMakeSolen.h"
#include "forms/frmTerminal.h"
#include "mainwin/TerminalChart.h"
#include "mainwin/tests/RecordingChartView.h"
#include "fs/NativePath.h"
#include "mainwin/SingleInstance.h"
#include "seams/Clock.h"
#include "seams/MessageBoxes.h"
#include "seams/ProgramEnd.h"

namespace {

constexpr int kUsers = 20;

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
        days.push_back(chartfix::StoredDay(d.ToSlashYmd(), 3000 + (d.days * 389) % 11000, receiveId, 1 + n % 30));
      }
      chartfix::InsertDays(user.userId, days);
    }
    QVDB_Close();
    WriteIniString(GetConfigPath(), "OTHER", "LAST_USER_ID", "U000000007");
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

void BM_StartupToFirstWindow(benchmark::State& state) {
  Installation();
  platform::ManualClock clock;  // the splash's hold costs no time
  platform::SetClock(&clock);
  platform::ScopedScriptedBoxes boxes;
  platform::ScopedRecordingEnd end;
  for (auto _ : state) {
    ResetForAFreshStart();
    auto window = std::make_unique<frmTerminal>();
    if (!window->Load()) {
      state.SkipWithError("start-up ended");
      break;
    }
    window->show();
    QCoreApplication::processEvents();
    state.PauseTiming();
    window->CloseFromCode();  // no compaction
    window.reset();
    state.ResumeTiming();
  }
  platform::SetClock(nullptr);
  ResetForAFreshStart();
}
BENCHMARK(BM_StartupToFirstWindow)->Unit(benchmark::kMillisecond);

// The peer: open the same database with its key and read the user table.
void BM_RawOpenAndReadUsers(benchmark::State& state) {
  Installation();
  const std::string file = platform::NativePath("..\\data\\mdb\\ZOLT.mdb");
  const std::string password = DefaultDatabasePassword();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_key(db, password.data(), static_cast<int>(password.size()));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM [USER]", -1, &st, nullptr);
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) ++rows;
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_RawOpenAndReadUsers)->Unit(benchmark::kMillisecond);

// Six months of user 7 by 28-day periods, switching between two chart
// kinds: each switch makes the chart files anew and draws them.
void BM_ChartSwitchSixMonths(benchmark::State& state) {
  Installation();
  ResetForAFreshStart();
  platform::ScopedScriptedBoxes boxes;
  Ini_InitConfigPath();
  std::string path, password;
  if (QVDB_Open(path, password) != 0) std::abort();
  LoadMessageResource();
  GraphMakeSolen::ChartPrepareSolen(Ini_GetChartIniPath());
  SetScreenState("S_JOB");
  SetCurrentUser("U000000007", "");
  RecordingChartView view;
  view.range = {"2025/12/25", "2025/12/31"};
  TerminalChart chart(view);
  chart.InitChartView();
  chart.PeriodPressed(kPeriodSixMonths, kLeftMouseButton);
  std::int16_t kind = kKindSteps;
  for (auto _ : state) {
    chart.KindPressed(kind, kLeftMouseButton);
    kind = kind == kKindSteps ? kKindActivityCal : kKindSteps;
  }
  if (!boxes->Keys().empty() || chart.InterfaceFile().empty()) state.SkipWithError("the chart was not drawn");
  state.counters["days"] = 168;
  chart.ClearChartCache();
  ResetForAFreshStart();
}
BENCHMARK(BM_ChartSwitchSixMonths)->Unit(benchmark::kMillisecond);

// The peer: the same 168 days read with raw sqlite3 and drawn as bars.
void BM_RawReadAndPaintSixMonths(benchmark::State& state) {
  Installation();
  const std::string file = platform::NativePath("..\\data\\mdb\\ZOLT.mdb");
  const std::string password = DefaultDatabasePassword();
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_key(db, password.data(), static_cast<int>(password.size()));
  QImage picture(720, 420, QImage::Format_RGB32);
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT MEASUREMENT_DAY, STEP_COUNT FROM DAY_MEASUREMENT WHERE USER_ID = ? AND "
                       "MEASUREMENT_DAY BETWEEN ? AND ? ORDER BY MEASUREMENT_DAY",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, "U000000007", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, "20250717", -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 3, "20251231", -1, SQLITE_STATIC);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int x = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const int steps = sqlite3_column_int(st, 1);
      painter.fillRect(10 + 4 * x++, 400 - steps / 40, 3, steps / 40, Qt::darkCyan);
    }
    painter.end();
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(picture.constBits());
  }
  sqlite3_close_v2(db);
}
BENCHMARK(BM_RawReadAndPaintSixMonths)->Unit(benchmark::kMillisecond);

}  // namespace
