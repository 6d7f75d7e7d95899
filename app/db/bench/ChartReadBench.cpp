// Reading one user's six months as chart records from a database of 20
// users with ten years of days each, paired with the same query through the
// raw engine interface (its texts kept; bare_*: only looked at).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <iostream>

#include "core/CalendarDate.h"
#include "db/CommonADO.h"
#include "db/DBRecords.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess.h"
#include "db/bench/BenchDatabase.h"
#include "PairedBenchmark.h"
#include "RawChartRead.h"

namespace {

constexpr int kUsers = 20;
constexpr int kDays = 3650;

// "yyyymmdd" of day n after 2015-01-01.
std::string DayText(int n) { return (CalendarDate::FromYmd(2015, 1, 1) + n).ToYmd(); }

void Populate() {
  std::string columns, marks;
  DayRecord probe;
  std::vector<std::string> names;
  DayRecord::Visit(probe, [&](const char* column, FixedText&) { names.emplace_back(column); });
  for (const auto& n : names) {
    columns += (columns.empty() ? "[" : ", [") + n + "]";
    marks += marks.empty() ? "?" : ", ?";
  }
  BeginTransaction();
  DbStatement insert("INSERT INTO [DAY_MEASUREMENT] (" + columns + ") VALUES (" + marks + ")");
  for (int u = 1; u <= kUsers; ++u) {
    char user[16];
    std::snprintf(user, sizeof user, "U%09d", u);
    for (int n = 0; n < kDays; ++n) {
      char rid[16];
      std::snprintf(rid, sizeof rid, "R%09d", u * 100 + n / 240);  // one download per 240 days
      insert.Reset();
      int i = 0;
      for (const auto& name : names) {
        std::string v = "1";
        if (name == "RECEIVE_ID") v = rid;
        else if (name == "SEQ_NUM") v = std::to_string(n % 240 + 1);
        else if (name == "USER_ID") v = user;
        else if (name == "MEASUREMENT_DAY" || name == "RAW_MEASUREMENT_DAY") v = DayText(n);
        else if (name == "STEP_COUNT") v = std::to_string(3000 + n % 7000);
        // Downloads and imports store the amount; rows of user 7 lack it
        // (rows kept from before it was stored), so the read works it out.
        else if (name == "EXERCISE") v = u == 7 ? "" : "2.5";
        insert.Bind(++i, v);
      }
      insert.Run();
    }
  }
  CommitTransaction();
}

void PrintPlan() {
  DbStatement plan(std::string("EXPLAIN QUERY PLAN ") + kChartDataQuery);
  plan.BindAll("U000000007", "20220101", "20220630");
  std::cerr << "query plan:\n";
  while (plan.Step()) std::cerr << "  " << plan.TextAt(3) << "\n";
}

// One database for the run: twenty users of ten years each.
void FilledDatabase() {
  static BenchDatabase db;
  static const bool filled = (Populate(), PrintPlan(), true);
  (void)filled;
}

void ReadSixMonths(benchmark::State& state, const char* user) {
  FilledDatabase();
  vt::bench::RawChartRead raw(DBConnection(), kChartDataQuery, user, "20220101", "20220630");
  vt::bench::RawChartRead bare(DBConnection(), kChartDataQuery, user, "20220101", "20220630",
                               vt::bench::RawChartRead::Texts::LookedAt);
  std::vector<ChartDayRecord> records;
  std::int32_t rows = 0;
  std::vector<double> bareMs;
  vt::bench::RunPaired(
      state, "rows",
      [&]() -> std::size_t {
        rows = QVDB_GetChartData(user, "20220101", "20220630", "50", records);
        benchmark::DoNotOptimize(records.data());
        return rows > 0 ? static_cast<std::size_t>(rows) : 0;
      },
      [&] { return raw(); },
      [&] {
        // A second peer, outside the clocks of the pair: the engine alone.
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bare());
        bareMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      });
  const double bareMedian = vt::bench::detail::Median(bareMs);
  state.counters["bare_peer_ms"] = bareMedian;
  state.counters["bare_ratio"] = bareMedian > 0 ? state.counters["ms"] / bareMedian : 0;
}

// Rows as downloads store them.
void BM_ChartSixMonths(benchmark::State& state) { ReadSixMonths(state, "U000000008"); }
BENCHMARK(BM_ChartSixMonths)->Unit(benchmark::kMillisecond)->UseManualTime();

// Rows without a stored exercise amount: the read works each one out.
void BM_ChartSixMonths_ExerciseWorkedOut(benchmark::State& state) { ReadSixMonths(state, "U000000007"); }
BENCHMARK(BM_ChartSixMonths_ExerciseWorkedOut)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
