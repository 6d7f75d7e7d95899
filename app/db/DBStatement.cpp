#include "db/DBStatement.h"

#include <sqlite3.h>

#include "db/CommonADO.h"
#include "db/DBError.h"

DbStatement::DbStatement(std::string_view sql) : DbStatement(DBConnection(), sql) {}

DbStatement::DbStatement(sqlite3* connection, std::string_view sql) : db_(connection) {
  if (!db_) throw DbFailure(dberr::kNotOpen, "no connection");
  const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) Fail(rc);
}

DbStatement::~DbStatement() { sqlite3_finalize(stmt_); }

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

std::string DbStatement::TextAt(int index) const {
  if (IsNullAt(index)) throw DbFailure(dberr::kInvalidUseOfNull, "Invalid use of Null");
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  const int n = sqlite3_column_bytes(stmt_, index);
  return p ? std::string(p, static_cast<std::size_t>(n)) : std::string();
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
