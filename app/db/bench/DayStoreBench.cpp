// Storing a whole device (240 days with their activity blocks) for one user,
// as a download does it: one row and one block per day, no transaction.
#include <benchmark/benchmark.h>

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

void BM_StoreDownloadedDevice(benchmark::State& state) {
  BenchDatabase db;
  FlashManageRecord manage;
  manage.VersionText = "bench";
  constexpr int kDays = 240;
  std::vector<FlashDataRecord> days;
  for (int i = 0; i < kDays; ++i) days.push_back(BenchDay(i));
  for (auto _ : state) {
    const std::string receiveId = GetNewReceiveId();
    for (int i = 0; i < kDays; ++i) {
      const auto seq = static_cast<std::int16_t>(i + 1);
      QVDB_SetDayMeasurement(receiveId, seq, "U000000001", seq, 1, days[static_cast<std::size_t>(i)], manage,
                             DXKIND_VERO_NORMAL);
      QVDB_SetTimeMeasurementBlock(receiveId, seq, days[static_cast<std::size_t>(i)], DXKIND_VERO_NORMAL);
    }
  }
  state.counters["per_day"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kDays, benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoreDownloadedDevice)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace


