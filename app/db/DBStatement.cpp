#include "db/DBStatement.h"

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "db/CommonADO.h"
#include "db/DBError.h"

DbStatement::DbStatement(std::string_view sql) : DbStatement(DBConnection(), sql) {}

namespace {

struct SqlHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The prepared statements of the shared connection that are not in use, by
// query text. The chart road and the downloads run the same few queries for
// every day; preparing one costs about as much as running it. The cache
// serves one connection at a time: a statement for another one drops it.
// A statement dropped while in use is finalized when it is done (its
// generation no longer matches).
struct StatementCache {
  sqlite3* connection = nullptr;
  std::uint64_t generation = 1;
  std::size_t idleCount = 0;
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>, SqlHash, std::equal_to<>> idle;
};

// Enough for every query text of the program; beyond it statements are
// finalized as before.
constexpr std::size_t kMaxIdleStatements = 256;

StatementCache& Cache() {
  static StatementCache cache;
  return cache;
}

void DropAll(StatementCache& cache) {
  for (auto& [sql, list] : cache.idle)
    for (sqlite3_stmt* stmt : list) sqlite3_finalize(stmt);
  cache.idle.clear();
  cache.idleCount = 0;
  cache.connection = nullptr;
  ++cache.generation;
}

}  // namespace

void DropCachedStatements(sqlite3* connection) {
  StatementCache& cache = Cache();
  if (connection && cache.connection == connection) DropAll(cache);
}

DbStatement::DbStatement(sqlite3* connection, std::string_view sql) : db_(connection) {
  if (!db_) throw DbFailure(dberr::kNotOpen, "no connection");
  if (db_ == DBConnection()) {
    StatementCache& cache = Cache();
    if (cache.connection != db_) {
      DropAll(cache);
      cache.connection = db_;
    }
    cached_ = true;
    cacheGeneration_ = cache.generation;
    const auto it = cache.idle.find(sql);
    if (it != cache.idle.end() && !it->second.empty()) {
      stmt_ = it->second.back();
      it->second.pop_back();
      --cache.idleCount;
      return;
    }
  }
  const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt_);  // nothing on most failures; finalize takes null
    stmt_ = nullptr;
    Fail(rc);
  }
}

DbStatement::~DbStatement() {
  StatementCache& cache = Cache();
  if (!cached_ || cacheGeneration_ != cache.generation || cache.connection != db_ ||
      cache.idleCount >= kMaxIdleStatements) {
    sqlite3_finalize(stmt_);
    return;
  }
  // Reset releases the statement's read of the database and its values.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  const std::string_view sql = sqlite3_sql(stmt_);
  auto it = cache.idle.find(sql);
  if (it == cache.idle.end()) it = cache.idle.emplace(std::string(sql), std::vector<sqlite3_stmt*>{}).first;
  it->second.push_back(stmt_);
  ++cache.idleCount;
}

void DbStatement::Fail(int rc) const {
  const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
  throw DbFailure(code != SQLITE_OK ? code : rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
}

DbStatement& DbStatement::Bind(int index, std::string_view text) {
  const int rc = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) Fail(rc);
  return *this;
}

DbStatement& DbStatement::Bind(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) Fail(rc);
  return *this;
}

DbStatement& DbStatement::BindNull(int index) {
  const int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK) Fail(rc);
  return *this;
}

bool DbStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(rc);
}

void DbStatement::Run() {
  while (Step()) {
  }
}

void DbStatement::Reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int DbStatement::IndexOf(const char* column) const {
  if (columns_.empty()) {
    const int n = sqlite3_column_count(stmt_);
    for (int i = 0; i < n; ++i) columns_.emplace(std::string_view(sqlite3_column_name(stmt_, i)), i);
  }
  const auto it = columns_.find(std::string_view(column));
  if (it == columns_.end()) throw DbFailure(SQLITE_ERROR, std::string("no such column: ") + column);
  return it->second;
}

bool DbStatement::HasColumn(const char* column) const {
  try {
    IndexOf(column);
    return true;
  } catch (const DbFailure&) {
    return false;
  }
}

bool DbStatement::IsNullAt(int index) const { return sqlite3_column_type(stmt_, index) == SQLITE_NULL; }

std::string DbStatement::TextAt(int index) const { return std::string(TextViewAt(index)); }

std::string_view DbStatement::TextViewAt(int index) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  // Text of a Null is a null pointer (so is a failed conversion, told apart
  // by the type).
  if (!p) {
    if (IsNullAt(index)) throw DbFailure(dberr::kInvalidUseOfNull, "Invalid use of Null");
    return {};
  }
  return std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
}

std::int64_t DbStatement::IntAt(int index) const {
  if (IsNullAt(index)) throw DbFailure(dberr::kInvalidUseOfNull, "Invalid use of Null");
  return sqlite3_column_int64(stmt_, index);
}

bool DbStatement::IsNull(const char* column) const { return IsNullAt(IndexOf(column)); }
std::string DbStatement::Text(const char* column) const { return TextAt(IndexOf(column)); }

std::string DbStatement::TextOr(const char* column, const std::string& ifNull) const {
  const int i = IndexOf(column);
  return IsNullAt(i) ? ifNull : TextAt(i);
}
