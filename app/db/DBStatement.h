#pragma once
// One prepared query on a connection: values go in as bound parameters only,
// columns come out by name. Every failure is thrown as DbFailure, a Null read
// as a text included, so the operations can keep to the error convention.
// Statements on the shared connection are kept prepared between uses (see
// DropCachedStatements).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

class DbStatement {
 public:
  // On the shared connection (DBConnection()): taken from the connection's
  // statement cache when the same query ran before, given back when done.
  explicit DbStatement(std::string_view sql);
  DbStatement(sqlite3* connection, std::string_view sql);
  ~DbStatement();
  DbStatement(const DbStatement&) = delete;
  DbStatement& operator=(const DbStatement&) = delete;

  // Parameters are numbered from 1 in the order of the "?" in the query.
  DbStatement& Bind(int index, std::string_view text);
  DbStatement& Bind(int index, std::int64_t value);
  DbStatement& BindNull(int index);
  // Binds every argument in order, from parameter 1.
  template <class... Args>
  DbStatement& BindAll(const Args&... args) {
    int i = 0;
    (BindOne(++i, args), ...);
    return *this;
  }

  // Moves to the next row: true when there is one, false at the end.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();
  void Reset();

  bool HasColumn(const char* column) const;
  bool IsNull(const char* column) const;
  // The column's text; a Null fails ("Invalid use of Null").
  std::string Text(const char* column) const;
  // The column's text; a Null gives `ifNull`.
  std::string TextOr(const char* column, const std::string& ifNull) const;
  // Position of a column of the result (fails for a name it lacks).
  int ColumnIndex(const char* column) const { return IndexOf(column); }
  // Column by position (aggregates and single-column queries).
  bool IsNullAt(int index) const;
  std::string TextAt(int index) const;
  // The text in the engine's memory, valid until the next Step or Reset;
  // a Null fails as in TextAt.
  std::string_view TextViewAt(int index) const;
  std::int64_t IntAt(int index) const;

  sqlite3* Connection() const { return db_; }

 private:
  void BindOne(int index, std::string_view text) { Bind(index, text); }
  void BindOne(int index, const std::string& text) { Bind(index, std::string_view(text)); }
  void BindOne(int index, const char* text) { Bind(index, std::string_view(text)); }
  void BindOne(int index, int value) { Bind(index, static_cast<std::int64_t>(value)); }
  void BindOne(int index, std::int64_t value) { Bind(index, value); }
  int IndexOf(const char* column) const;
  [[noreturn]] void Fail(int rc) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool cached_ = false;  // goes back to the statement cache when done
  std::uint64_t cacheGeneration_ = 0;
  // Keys point at the engine's column names, valid while the query lives.
  mutable std::unordered_map<std::string_view, int> columns_;
};

// Finalizes the statements kept prepared for `connection`; the connection
// code calls it before closing the connection. Statements still in use are
// finalized when they are done.
void DropCachedStatements(sqlite3* connection);
