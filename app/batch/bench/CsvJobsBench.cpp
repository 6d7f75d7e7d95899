// One user's ten years through the CSV export and import jobs, each paired
// in the same run with its peer: the same rows read through raw sqlite3 and
// the same number of bytes written and read back as a plain file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>

#include "../tests/BatchFixture.h"
#include "batch/CsvExport.h"
#include "batch/CsvImport.h"
#include "core/CalendarDate.h"
#include "db/CommonADO.h"

namespace {

using namespace vt::test;
namespace fs = std::filesystem;

constexpr int kDays = 3653;

// The tree, the user and ten years of days, made once.
struct TenYears {
  platform::ManualClock clock{platform::ManualClock::FromLocal(2024, 1, 12, 9, 30)};
  InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
  TempDir out;
  TenYears() {
    platform::SetClock(&clock);
    SetCurrentGroup("G000000001", "");
    AddUser({"U000000901", "G000000001", "Ann", "", "Lee", "", "L01"});
    std::vector<CsvDayRecord> days;
    CalendarDate d = CalendarDate::FromYmd(2014, 1, 6);
    for (int i = 0; i < kDays; ++i, d = d + 1)
      days.push_back(StoredDay(d.ToYmd(), GetWeekdayNo(d.ToSlashYmd()), 4000 + i % 9000));
    UserInfo u;
    u.USER_ID = "U000000901";
    // A download holds at most 999 days: ten years are four of them.
    for (std::size_t from = 0, n = 0; from < days.size(); from += 999, ++n) {
      const std::vector<CsvDayRecord> part(days.begin() + static_cast<long>(from),
                                           days.begin() + static_cast<long>(std::min(days.size(), from + 999)));
      if (StoreImportedDays("R00000090" + std::to_string(n), u, part, "20240110120000") < 0)
        throw std::runtime_error("store failed");
    }
  }
  ~TenYears() { platform::SetClock(nullptr); }
  ProgressJobData Export() {
    ProgressJobData d;
    d.exportFrom = "20140101";
    d.exportTo = "20241231";
    d.exportFolder = out.Path().string();
    d.exportUserIds = {"U000000901"};
    return d;
  }
};

TenYears& Data() {
  static TenYears data;
  return data;
}

void BM_ExportTenYears(benchmark::State& state) {
  for (auto _ : state) {
    ProgressJobData d = Data().Export();
    RecordingProgress view;
    CSVBatchExport(d, view);
    if (d.exportErrorCount != 0) state.SkipWithError("export failed");
  }
}

void BM_ImportTenYears(benchmark::State& state) {
  TempDir in;
  {
    ProgressJobData d = Data().Export();
    RecordingProgress view;
    CSVBatchExport(d, view);
    fs::copy_file(Data().out.Path() / "L01_Ann_20240112.csv", in.Path() / "L01_Ann_20240112.csv",
                  fs::copy_options::overwrite_existing);
  }
  for (auto _ : state) {
    ProgressJobData d;
    d.importFolder = in.Path().string();
    RecordingProgress view;
    CSVBatchImport(d, view);
    if (d.importFilesImported != 1) state.SkipWithError("import failed");
  }
}

// Peer: the same rows and blocks read through raw sqlite3, and a file of the
// export's size written and read back.
void BM_PeerRawRowsAndFile(benchmark::State& state) {
  const fs::path file = Data().out.Path() / "peer.bin";
  std::uintmax_t size = 2'700'000;
  for (const auto& e : fs::directory_iterator(Data().out.Path()))
    if (e.path().extension() == ".csv") size = fs::file_size(e.path());
  const std::string bytes(size, 'x');
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(DBConnection(),
                       "SELECT d.*, b.[ACT_LEVEL_BLOCK] FROM [DAY_MEASUREMENT] d JOIN [TIME_MEASUREMENT_BLOCK] b "
                       "ON b.[RECEIVE_ID] = d.[RECEIVE_ID] AND b.[SEQ_NUM] = d.[SEQ_NUM] WHERE d.[USER_ID] = ? "
                       "ORDER BY d.[MEASUREMENT_DAY]",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, "U000000901", -1, SQLITE_STATIC);
    std::size_t read = 0;
    while (sqlite3_step(st) == SQLITE_ROW) read += static_cast<std::size_t>(sqlite3_column_bytes(st, 1));
    sqlite3_finalize(st);
    { std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size())); }
    std::ifstream in(file, std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), {});
    benchmark::DoNotOptimize(read + back.size());
  }
}

BENCHMARK(BM_ExportTenYears)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportTenYears)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PeerRawRowsAndFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
