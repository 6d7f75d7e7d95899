#pragma once
// Pieces of queries built from a varying set of columns: the conditions of a
// filter and the assignments of an update, each value bound as a parameter.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/DBStatement.h"

// " WHERE a AND b ..." with one bound value per condition.
class SqlConditions {
 public:
  // `condition` holds one "?" for `value` ("[USER_ID] = ?").
  SqlConditions& Add(const std::string& condition, const std::string& value) {
    where_ += where_.empty() ? " WHERE " : " AND ";
    where_ += condition;
    values_.push_back(value);
    return *this;
  }
  SqlConditions& Equal(const char* column, const std::string& value) {
    return Add(std::string("[") + column + "] = ?", value);
  }
  const std::string& Where() const { return where_; }
  void Bind(DbStatement& st) const {
    for (std::size_t i = 0; i < values_.size(); ++i) st.Bind(static_cast<int>(i) + 1, values_[i]);
  }

 private:
  std::string where_;
  std::vector<std::string> values_;
};

// "UPDATE [table] SET a = ?, b = ? WHERE rowid = ?" for one row.
class SqlAssignments {
 public:
  void Set(const std::string& column, const std::string& value) {
    set_ += set_.empty() ? "" : ", ";
    set_ += "[" + column + "] = ?";
    values_.push_back(value);
  }
  void UpdateRow(const char* table, std::int64_t rowid) const {
    DbStatement update("UPDATE [" + std::string(table) + "] SET " + set_ + " WHERE rowid = ?");
    int i = 0;
    for (const auto& v : values_) update.Bind(++i, v);
    update.Bind(++i, rowid);
    update.Run();
  }

 private:
  std::string set_;
  std::vector<std::string> values_;
};

// The rowid of the first row whose column equals the value, if any.
inline std::optional<std::int64_t> FindFirstRow(const char* table, const char* column, const std::string& value) {
  DbStatement find("SELECT rowid FROM [" + std::string(table) + "] WHERE [" + column + "] = ? LIMIT 1");
  find.BindAll(value);
  if (!find.Step()) return std::nullopt;
  return find.IntAt(0);
}

// Deletes the first row whose column equals the value (none when no row does).
inline void DeleteFirstRow(const char* table, const char* column, const std::string& value) {
  if (const auto rowid = FindFirstRow(table, column, value)) {
    DbStatement del("DELETE FROM [" + std::string(table) + "] WHERE rowid = ?");
    del.Bind(1, *rowid);
    del.Run();
  }
}
