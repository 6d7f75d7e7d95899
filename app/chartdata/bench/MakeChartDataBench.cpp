// A six-month chart by 28-day periods for a user with ten years of stored
// days: the chart data (database read and files) in each edition, the
// chart's unit lookup alone, and the whole chart switch (chart data, then
// the picture drawn through the front-end library at 1280 x 1024). Each is
// paired in the same run with its peer: the same rows read through the raw
// engine interface, for the unit lookup one row read by its index, plus for
// the switch the same chart drawn with plain QPainter.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "testsupport/chartdata/ChartDayFixtures.h"
#include "testsupport/chartdata/ChartDbFixture.h"
#include "testsupport/core/LanguageSet.h"
#include "ChartFileDays.h"
#include "PairedBenchmark.h"
#include "PlainBarChart.h"
#include "RawChartRead.h"
#include "chartdata/GraphDataUnit.h"
#include "chartdata/GraphMakeSolen.h"
#include "chartdata/QVChartDataCalc.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "db/CommonADO.h"
#include "db/DBSetup.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "seams/MessageBoxes.h"

namespace {

namespace fs = std::filesystem;

// A throw-away installed tree (shipped data copied in) with its database
// open, the current folder its app/ as the program runs.
class BenchTree {
 public:
  BenchTree() {
    std::string pattern = (fs::temp_directory_path() / "vantrel-chart-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    fs::copy(fs::path(VT_SOURCE_DIR) / "data", root_, fs::copy_options::recursive);
    for (const char* d : {"data/mdb", "log", "temp"}) fs::create_directories(root_ / d);
    previous_ = fs::current_path();
    fs::current_path(root_ / "app");
    Ini_InitConfigPath();
    std::string error, path, password;
    if (!InstallDefaultDatabase(error)) throw std::runtime_error(error);
    if (QVDB_Open(path, password) != 0) throw std::runtime_error("open failed");
  }
  ~BenchTree() {
    QVDB_Close();
    fs::current_path(previous_);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

 private:
  fs::path root_, previous_;
};

// A user of the benchmarks with ten years of days (a download every 30
// days), the chart period set to the last six months: the Japanese
// edition's user measures in metric units, the English edition's in pounds
// and miles.
const chartfix::StoredUser& TenYearUser(bool imperial = false) {
  const auto make = [](const char* userId, bool pounds) {
    chartfix::StoredUser u;
    u.userId = userId;
    chartfix::InsertUser(u);
    chartfix::InsertPlan(u.userId, chartfix::Plan("20250101", "20250601", "80", "74"));
    std::vector<ChartDayRecord> days;
    int n = 0;
    for (CalendarDate d = CalendarDate::Parse("2016/01/01"); d <= CalendarDate::Parse("2025/12/31"); d = d + 1, ++n) {
      char receiveId[16];
      std::snprintf(receiveId, sizeof receiveId, "R%09d", (pounds ? 1000 : 1) + n / 30);
      const int steps = 3000 + (d.days * 389) % 11000;
      days.push_back(pounds ? chartfix::ImperialStoredDay(d.ToSlashYmd(), steps, receiveId, 1 + n % 30)
                            : chartfix::StoredDay(d.ToSlashYmd(), steps, receiveId, 1 + n % 30));
    }
    chartfix::InsertDays(u.userId, days);
    return u;
  };
  static const chartfix::StoredUser metric = make("U000000001", false);
  static const chartfix::StoredUser pounds = make("U000000002", true);
  return imperial ? pounds : metric;
}

// One tree for the whole run: the benchmarks share its database.
BenchTree& Tree() {
  static BenchTree tree;
  return tree;
}

struct ChartFiles {
  std::string interfaceFile, headerFile;
  bool Make() { return MakeChartData(202, "2025/07/05", "2025/12/31", interfaceFile, headerFile) != kFalse; }
  void Remove() {
    std::error_code ec;
    std::filesystem::remove(platform::NativePath(interfaceFile), ec);
    std::filesystem::remove(platform::NativePath(headerFile), ec);
  }
};

// The chart data of the ten-year user of the edition `language` ("0"
// Japanese, "1" English).
void SixMonthStepChart(benchmark::State& state, const std::string& language) {
  Tree();
  platform::ScopedScriptedBoxes boxes;
  vt::test::UseLanguageSet(language);
  LoadMessageResource();
  const chartfix::StoredUser& user = TenYearUser(language == "1");
  SetCurrentUser(user.userId, "");
  SetChartPeriod("2025/07/05", "2025/12/31");
  vt::bench::RawChartRead raw(DBConnection(), kChartDataQuery, user.userId, "20250705", "20251231");
  ChartFiles files;
  // One stored row a day: the chart covers as many days as the peer reads rows.
  vt::bench::RunPaired(
      state, "days",
      [&]() -> std::size_t {
        return files.Make() ? vt::bench::ChartFileDays(platform::NativePath(files.interfaceFile)) : 0;
      },
      [&] { return raw(); }, [&] { files.Remove(); });
  vt::test::UseLanguageSet("0");
}

void BM_SixMonthStepChartOfTenYears(benchmark::State& state) { SixMonthStepChart(state, "0"); }
BENCHMARK(BM_SixMonthStepChartOfTenYears)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_SixMonthStepChartOfTenYearsEnglish(benchmark::State& state) { SixMonthStepChart(state, "1"); }
BENCHMARK(BM_SixMonthStepChartOfTenYearsEnglish)->Unit(benchmark::kMillisecond)->UseManualTime();

// The chart's unit lookup alone for the imperial ten-year user, paired with
// the unit of the user's last day read by its download and slot through the
// raw engine interface.
void BM_UnitLookupOfTenYears(benchmark::State& state) {
  Tree();
  platform::ScopedScriptedBoxes boxes;
  const chartfix::StoredUser& user = TenYearUser(true);
  sqlite3_stmt* byIndex = nullptr;
  sqlite3_prepare_v2(DBConnection(),
                     "SELECT [SELECT_UNIT] FROM [DAY_MEASUREMENT] WHERE [RECEIVE_ID] = ? AND [SEQ_NUM] = ?", -1,
                     &byIndex, nullptr);
  vt::bench::RunPaired(
      state, "units",
      [&]() -> std::size_t { return GetUnitFlag(1, user.userId, "2025/12/31") == 1 ? 1 : 0; },
      [&]() -> std::size_t {
        sqlite3_bind_text(byIndex, 1, "R000001121", -1, SQLITE_STATIC);
        sqlite3_bind_text(byIndex, 2, "23", -1, SQLITE_STATIC);
        std::size_t units = 0;
        while (sqlite3_step(byIndex) == SQLITE_ROW)
          if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(byIndex, 0))) == "1") ++units;
        sqlite3_reset(byIndex);
        return units;
      });
  sqlite3_finalize(byIndex);
}
BENCHMARK(BM_UnitLookupOfTenYears)->Unit(benchmark::kMillisecond)->UseManualTime();

// A window surface the front end draws into, 1280 x 1024.
struct SwitchWindow {
  struct Size {
    int w = 1280, h = 1024;
  } size;
  gdi::HWND wnd = nullptr;
  SwitchWindow() {
    VtSurfaceCallbacks cb;
    cb.user = &size;
    cb.clientSize = [](void* u, int* w, int* h) {
      *w = static_cast<Size*>(u)->w;
      *h = static_cast<Size*>(u)->h;
    };
    cb.workArea = [](void* u, int* l, int* t, int* r, int* b) {
      *l = *t = 0;
      *r = static_cast<Size*>(u)->w;
      *b = static_cast<Size*>(u)->h;
    };
    wnd = gdi::RegisterSurface(cb);
  }
  ~SwitchWindow() { gdi::UnregisterSurface(wnd); }
};

void BM_SixMonthChartSwitch_1280x1024(benchmark::State& state) {
  Tree();
  platform::ScopedScriptedBoxes boxes;
  LoadMessageResource();
  const chartfix::StoredUser& user = TenYearUser();
  SetCurrentUser(user.userId, "");
  SetChartPeriod("2025/07/05", "2025/12/31");
  vt::bench::RawChartRead raw(DBConnection(), kChartDataQuery, user.userId, "20250705", "20251231");
  SwitchWindow window;
  QImage plain(1280, 1024, QImage::Format_RGB32);
  ChartFiles files;
  try {
    GraphMakeSolen::ChartPrepareSolen("..\\conf\\chartscale.ini");
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  vt::bench::RunPaired(
      state, "days",
      [&]() -> std::size_t {
        const bool drawn = files.Make() && GraphMakeSolen::Marlune(window.wnd, files.interfaceFile) == 0;
        return drawn ? vt::bench::ChartFileDays(platform::NativePath(files.interfaceFile)) : 0;
      },
      [&] {
        const std::size_t rows = raw();
        vt::bench::DrawPlainBarChart(plain);
        benchmark::DoNotOptimize(plain.bits());
        return rows;
      },
      [&] { files.Remove(); });
}
BENCHMARK(BM_SixMonthChartSwitch_1280x1024)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The front-end library as the program loads it, from the staged program.
  setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 0);
  int qargc = 1;
  QGuiApplication app(qargc, argv);  // fonts need a GUI application
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return vt::bench::FinishPairedRun();
}
