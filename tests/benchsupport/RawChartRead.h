#pragma once
// The peer of the chart-read benchmarks: the chart query kept prepared on
// the same connection and run through the raw engine interface, every
// column of every row read as text.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstddef>
#include <string>

namespace vt::bench {

class RawChartRead {
 public:
  RawChartRead(sqlite3* connection, const char* query, std::string user, std::string from, std::string to)
      : user_(std::move(user)), from_(std::move(from)), to_(std::move(to)) {
    sqlite3_prepare_v2(connection, query, -1, &stmt_, nullptr);
  }
  ~RawChartRead() { sqlite3_finalize(stmt_); }
  RawChartRead(const RawChartRead&) = delete;
  RawChartRead& operator=(const RawChartRead&) = delete;

  // Bytes of text read.
  std::size_t operator()() {
    sqlite3_bind_text(stmt_, 1, user_.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt_, 2, from_.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt_, 3, to_.c_str(), -1, SQLITE_STATIC);
    std::size_t bytes = 0;
    const int columns = sqlite3_column_count(stmt_);
    while (sqlite3_step(stmt_) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) {
        benchmark::DoNotOptimize(sqlite3_column_text(stmt_, c));
        bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt_, c));
      }
    sqlite3_reset(stmt_);
    return bytes;
  }

 private:
  std::string user_, from_, to_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace vt::bench
