// One user's ten years through the CSV export and import jobs, each paired
// in the same run with its peer: the same rows read through raw sqlite3 and
// the same number of bytes written and read back as a plain file. The work
// of a pair is days: written to the file, stored by the import, read by the
// peer.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>

#include "../tests/BatchFixture.h"
#include "PairedBenchmark.h"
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
    CalendarDate d = CalendarDate::FromYmd(2014, 1, 6);  // a Monday: the file has no lead-in lines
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

// The peer: the ten years' rows and blocks (as the fixture stored them)
// read through raw sqlite3, and a file of the export's size written and
// read back. Gives the rows read.
class PeerRawRowsAndFile {
 public:
  explicit PeerRawRowsAndFile(std::uintmax_t fileSize) : file_(Data().out.Path() / "peer.bin"), bytes_(fileSize, 'x') {}
  std::size_t operator()() {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(DBConnection(),
                       "SELECT d.*, b.[ACT_LEVEL_BLOCK] FROM [DAY_MEASUREMENT] d JOIN [TIME_MEASUREMENT_BLOCK] b "
                       "ON b.[RECEIVE_ID] = d.[RECEIVE_ID] AND b.[SEQ_NUM] = d.[SEQ_NUM] WHERE d.[USER_ID] = ? "
                       "AND d.[RECEIVE_ID] LIKE 'R00000090_' ORDER BY d.[MEASUREMENT_DAY]",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, "U000000901", -1, SQLITE_STATIC);
    std::size_t rows = 0, read = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++rows;
      read += static_cast<std::size_t>(sqlite3_column_bytes(st, sqlite3_column_count(st) - 1));
    }
    sqlite3_finalize(st);
    { std::ofstream(file_, std::ios::binary).write(bytes_.data(), static_cast<std::streamsize>(bytes_.size())); }
    std::ifstream in(file_, std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(in)), {});
    benchmark::DoNotOptimize(read + back.size());
    return back.size() == bytes_.size() ? rows : 0;
  }

 private:
  fs::path file_;
  std::string bytes_;
};

// The day lines of an exported file (from line 4 to the first empty line).
std::size_t DayLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  std::size_t lines = 0;
  for (int i = 0; i < 3 && std::getline(in, line); ++i) {
  }
  while (std::getline(in, line) && line != "\r" && !line.empty()) ++lines;
  return lines;
}

const fs::path& ExportedFile() {
  static const fs::path file = Data().out.Path() / "L01_Ann_20240112.csv";
  return file;
}

void BM_ExportTenYears(benchmark::State& state) {
  {
    ProgressJobData d = Data().Export();
    RecordingProgress view;
    CSVBatchExport(d, view);
  }
  PeerRawRowsAndFile sized(fs::exists(ExportedFile()) ? fs::file_size(ExportedFile()) : 0);
  vt::bench::RunPaired(
      state, "days",
      [&]() -> std::size_t {
        ProgressJobData d = Data().Export();
        RecordingProgress view;
        CSVBatchExport(d, view);
        return d.exportErrorCount == 0 ? DayLines(ExportedFile()) : 0;
      },
      sized);
}

void BM_ImportTenYears(benchmark::State& state) {
  TempDir in;
  {
    ProgressJobData d = Data().Export();
    RecordingProgress view;
    CSVBatchExport(d, view);
    fs::copy_file(ExportedFile(), in.Path() / ExportedFile().filename(), fs::copy_options::overwrite_existing);
  }
  PeerRawRowsAndFile peer(fs::file_size(ExportedFile()));
  auto storedRows = [] {
    return static_cast<std::size_t>(
        std::stoul(Data().db.Scalar("SELECT COUNT(*) FROM [DAY_MEASUREMENT] WHERE [USER_ID] = 'U000000901'")));
  };
  std::size_t before = storedRows();
  vt::bench::RunPaired(
      state, "days",
      [&]() -> std::size_t {
        ProgressJobData d;
        d.importFolder = in.Path().string();
        RecordingProgress view;
        CSVBatchImport(d, view);
        return d.importFilesImported == 1 ? storedRows() - before : 0;
      },
      peer, [&] { before = storedRows(); });
}

BENCHMARK(BM_ExportTenYears)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ImportTenYears)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return vt::bench::FinishPairedRun();
}
