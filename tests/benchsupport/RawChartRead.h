#pragma once
// The peer of the chart-read benchmarks: the chart query kept prepared on
// the same connection and run through the raw engine interface, every
// column of every row read as text. Kept texts: each row's texts copied into
// strings that outlive the query, as any caller that keeps the rows must;
// otherwise the texts are only looked at.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <vector>

namespace vt::bench {

class RawChartRead {
 public:
  enum class Texts { Kept, LookedAt };
  RawChartRead(sqlite3* connection, const char* query, std::string user, std::string from, std::string to,
               Texts texts = Texts::Kept)
      : user_(std::move(user)), from_(std::move(from)), to_(std::move(to)), texts_(texts) {
    sqlite3_prepare_v2(connection, query, -1, &stmt_, nullptr);
  }
  ~RawChartRead() { sqlite3_finalize(stmt_); }
  RawChartRead(const RawChartRead&) = delete;
  RawChartRead& operator=(const RawChartRead&) = delete;

  // Rows read (bytes of text read: LastBytes).
  std::size_t operator()() {
    sqlite3_bind_text(stmt_, 1, user_.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt_, 2, from_.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(stmt_, 3, to_.c_str(), -1, SQLITE_STATIC);
    std::size_t bytes = 0, count = 0;
    const int columns = sqlite3_column_count(stmt_);
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(stmt_) == SQLITE_ROW) {
      ++count;
      if (texts_ == Texts::Kept) rows.emplace_back().reserve(static_cast<std::size_t>(columns));
      for (int c = 0; c < columns; ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        const auto n = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, c));
        if (texts_ == Texts::Kept) rows.back().emplace_back(text ? text : "", n);
        else benchmark::DoNotOptimize(text);
        bytes += n;
      }
    }
    benchmark::DoNotOptimize(rows.data());
    sqlite3_reset(stmt_);
    bytes_ = bytes;
    return count;
  }
  std::size_t LastBytes() const { return bytes_; }
  // False when the query could not be prepared (it then reads no row).
  bool Prepared() const { return stmt_ != nullptr; }

 private:
  std::string user_, from_, to_;
  Texts texts_;
  sqlite3_stmt* stmt_ = nullptr;
  std::size_t bytes_ = 0;
};

}  // namespace vt::bench
