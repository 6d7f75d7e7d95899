// One user's ten years through the CSV export and import jobs, each paired
// in the same run with its peer through raw sqlite3 on the same connection.
// The export's peer reads the same rows and writes and reads back a file of
// the export's size; the import's peer reads the imported file and writes
// the same day rows and blocks, with bound parameters in one transaction.
// The work of a pair is days: written to the file, stored by the import,
// read or written by the peer.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "testsupport/batch/BatchFixture.h"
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

// The import's peer: the imported file read whole, then the ten years' day
// rows and blocks (every column as the import stored them in the fixture)
// written again under fresh receive identifiers through one prepared
// statement each, bound parameters, one transaction. Gives the day rows
// written, 0 when a block row is missing or a step failed.
class PeerRawImport {
 public:
  explicit PeerRawImport(fs::path file) : file_(std::move(file)) {
    sqlite3* db = DBConnection();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT d.*, b.[ACT_LEVEL_BLOCK] AS [B_BLOCK], b.[MEASUREMENT_MODE] AS [B_MODE] "
                       "FROM [DAY_MEASUREMENT] d JOIN [TIME_MEASUREMENT_BLOCK] b "
                       "ON b.[RECEIVE_ID] = d.[RECEIVE_ID] AND b.[SEQ_NUM] = d.[SEQ_NUM] WHERE d.[USER_ID] = ? "
                       "AND d.[RECEIVE_ID] LIKE 'R00000090_' ORDER BY d.[MEASUREMENT_DAY]",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, "U000000901", -1, SQLITE_STATIC);
    const int dayColumns = sqlite3_column_count(st) - 2;
    std::string columns, marks;
    for (int c = 0; c < dayColumns; ++c) {
      const std::string name = sqlite3_column_name(st, c);
      if (name == "RECEIVE_ID") receiveColumn_ = c;
      if (name == "SEQ_NUM") seqColumn_ = c;
      columns += (c ? ", [" : "[") + name + "]";
      marks += c ? ", ?" : "?";
    }
    insertDay_ = "INSERT INTO [DAY_MEASUREMENT] (" + columns + ") VALUES (" + marks + ")";
    while (sqlite3_step(st) == SQLITE_ROW) {
      Row row;
      for (int c = 0; c < dayColumns + 2; ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        row.values.push_back(text ? std::optional<std::string>(text) : std::nullopt);
      }
      rows_.push_back(std::move(row));
    }
    sqlite3_finalize(st);
  }

  std::size_t operator()() {
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
    if (!in || bytes.empty()) return 0;
    sqlite3* db = DBConnection();
    sqlite3_stmt *day = nullptr, *block = nullptr;
    sqlite3_prepare_v2(db, insertDay_.c_str(), -1, &day, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO [TIME_MEASUREMENT_BLOCK] ([RECEIVE_ID], [SEQ_NUM], [ACT_LEVEL_BLOCK], "
                       "[MEASUREMENT_MODE]) VALUES (?, ?, ?, ?)",
                       -1, &block, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    std::size_t days = 0, blocks = 0;
    std::string receiveId;
    const int dayColumns = static_cast<int>(rows_.front().values.size()) - 2;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (i % 999 == 0) receiveId = FreshReceiveId();
      const std::string seq = std::to_string(i % 999 + 1);
      const auto& v = rows_[i].values;
      for (int c = 0; c < dayColumns; ++c) {
        const std::string* text = c == receiveColumn_ ? &receiveId : c == seqColumn_ ? &seq : v[c] ? &*v[c] : nullptr;
        if (text)
          sqlite3_bind_text(day, c + 1, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        else
          sqlite3_bind_null(day, c + 1);
      }
      if (sqlite3_step(day) == SQLITE_DONE) days += static_cast<std::size_t>(sqlite3_changes(db));
      sqlite3_reset(day);
      const std::string& blockText = *v[dayColumns];
      const std::string& mode = *v[dayColumns + 1];
      sqlite3_bind_text(block, 1, receiveId.data(), static_cast<int>(receiveId.size()), SQLITE_STATIC);
      sqlite3_bind_text(block, 2, seq.data(), static_cast<int>(seq.size()), SQLITE_STATIC);
      sqlite3_bind_text(block, 3, blockText.data(), static_cast<int>(blockText.size()), SQLITE_STATIC);
      sqlite3_bind_text(block, 4, mode.data(), static_cast<int>(mode.size()), SQLITE_STATIC);
      if (sqlite3_step(block) == SQLITE_DONE) blocks += static_cast<std::size_t>(sqlite3_changes(db));
      sqlite3_reset(block);
    }
    const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_finalize(day);
    sqlite3_finalize(block);
    return committed && blocks == days ? days : 0;
  }

 private:
  struct Row {
    std::vector<std::optional<std::string>> values;  // the day's columns, then its block and block mode
  };
  std::string FreshReceiveId() {
    char id[16];
    std::snprintf(id, sizeof id, "P%09d", ++lastId_);
    return id;
  }

  fs::path file_;
  std::string insertDay_;
  int receiveColumn_ = -1, seqColumn_ = -1;
  int lastId_ = 0;
  std::vector<Row> rows_;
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
  PeerRawImport peer(in.Path() / ExportedFile().filename());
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
