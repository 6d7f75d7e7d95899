// A six-month chart by 28-day periods (database read and files) for a user
// with ten years of stored days.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "../tests/ChartDbFixture.h"
#include "../tests/ChartDayFixtures.h"
#include "chartdata/QVChartDataCalc.h"
#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "core/IniFileAccess.h"
#include "db/DBSetup.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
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

void BM_SixMonthStepChartOfTenYears(benchmark::State& state) {
  BenchTree tree;
  platform::ScopedScriptedBoxes boxes;
  LoadMessageResource();
  chartfix::StoredUser user;
  chartfix::InsertUser(user);
  chartfix::InsertPlan(user.userId, chartfix::Plan("20250101", "20250601", "80", "74"));
  std::vector<ChartDayRecord> days;
  int n = 0;
  for (ChartDate d = ChartDate::Parse("2016/01/01"); d <= ChartDate::Parse("2025/12/31"); d = d + 1, ++n) {
    // a download every 30 days
    char receiveId[16];
    std::snprintf(receiveId, sizeof receiveId, "R%09d", 1 + n / 30);
    days.push_back(chartfix::StoredDay(d.ToSlashYmd(), 3000 + (d.days * 389) % 11000, receiveId, 1 + n % 30));
  }
  chartfix::InsertDays(user.userId, days);
  SetCurrentUser(user.userId, "");
  SetChartPeriod("2025/07/05", "2025/12/31");
  for (auto _ : state) {
    std::string interfaceFile, headerFile;
    if (MakeChartData(202, "2025/07/05", "2025/12/31", interfaceFile, headerFile) == kFalse) {
      state.SkipWithError("chart request failed");
      break;
    }
    state.PauseTiming();
    std::filesystem::remove(platform::NativePath(interfaceFile));
    std::filesystem::remove(platform::NativePath(headerFile));
    state.ResumeTiming();
  }
  ResetSharedStateForTests();
}
BENCHMARK(BM_SixMonthStepChartOfTenYears)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
