// Storing a whole device (240 days with their activity blocks) for one user:
// one row and one block per day, each saved by itself; and paired with it,
// the same inside one transaction, as a download stores its days.
#include <benchmark/benchmark.h>

#include "PairedBenchmark.h"
#include "db/CommonADO.h"

#include "db/QVDBAccess.h"
#include "db/bench/BenchDatabase.h"
#include "records/DxKinds.h"
#include "records/FlashDataRecord.h"
#include "records/FlashManageRecord.h"

namespace {

FlashDataRecord BenchDay(int n) {
  FlashDataRecord d;
  d.bcDate = DxDateTime::FromParts(2023, 1, 1 + n);
  d.Gender = 1;
  d.Age = 40;
  d.Height = 170;
  d.Weight = 65;
  d.StepCount = 8000 + n;
  d.ActivityLevel = {20000, 300, 200, 100, 50, 40, 30, 20, 10, 5};
  for (std::size_t i = 0; i < d.LevelVero.size(); ++i) d.LevelVero[i] = static_cast<std::uint8_t>(i % 11);
  d.Distance = 1234;
  d.Pace = 70;
  return d;
}

constexpr int kDays = 240;

// The days of one download under a new receive identifier; the days stored.
std::size_t StoreDevice(const std::vector<FlashDataRecord>& days, const FlashManageRecord& manage) {
  const std::string receiveId = GetNewReceiveId();
  std::size_t stored = 0;
  for (int i = 0; i < kDays; ++i) {
    const auto seq = static_cast<std::int16_t>(i + 1);
    const FlashDataRecord& day = days[static_cast<std::size_t>(i)];
    if (QVDB_SetDayMeasurement(receiveId, seq, "U000000001", seq, 1, day, manage, DXKIND_VERO_NORMAL) != kFalse &&
        QVDB_SetTimeMeasurementBlock(receiveId, seq, day, DXKIND_VERO_NORMAL) != kFalse)
      ++stored;
  }
  return stored;
}

std::vector<FlashDataRecord> BenchDevice() {
  std::vector<FlashDataRecord> days;
  for (int i = 0; i < kDays; ++i) days.push_back(BenchDay(i));
  return days;
}

void BM_StoreDownloadedDevice(benchmark::State& state) {
  BenchDatabase db;
  FlashManageRecord manage;
  manage.VersionText = "bench";
  const std::vector<FlashDataRecord> days = BenchDevice();
  for (auto _ : state) StoreDevice(days, manage);
  state.counters["per_day"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kDays, benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoreDownloadedDevice)->Unit(benchmark::kMillisecond)->Iterations(5);

// Subject: the whole device in one transaction (the download's way); peer:
// each row saved by itself.
void BM_StoreDownloadedDeviceInOneTransaction(benchmark::State& state) {
  BenchDatabase db;
  FlashManageRecord manage;
  manage.VersionText = "bench";
  const std::vector<FlashDataRecord> days = BenchDevice();
  vt::bench::RunPaired(
      state, "days",
      [&] {
        BeginTransaction();
        const std::size_t stored = StoreDevice(days, manage);
        CommitTransaction();
        return stored;
      },
      [&] { return StoreDevice(days, manage); });
}
BENCHMARK(BM_StoreDownloadedDeviceInOneTransaction)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace


