/*
 * Collects column and value pairs for one row and writes them with a single INSERT built from the
 * pairs in the order they were added. Widths come from the fields of DayRecord; Set tests them at
 * once and Check tests them later, while Insert tests nothing itself.
 */
#include "db/NewDayRow.h"

#include <map>
#include <string_view>

#include "db/DBError.h"
#include "db/DBRecords.h"
#include "db/DBStatement.h"

namespace {

// The width of a DAY_MEASUREMENT column's record field; -1 for a column
// without a field (not checked). The two-minute block is stored as it comes.
int WidthOf(std::string_view column) {
  // Built once, on first use, by visiting an empty DayRecord, so the limits follow the record's
  // own fields.
  static const std::map<std::string, int, std::less<>> widths = [] {
    std::map<std::string, int, std::less<>> w;
    DayRecord day;
    DayRecord::Visit(day, [&](const char* name, FixedText& f) { w[name] = f.Width(); });
    return w;
  }();
  const auto it = widths.find(column);
  return it == widths.end() ? -1 : it->second;
}

void CheckWidth(const char* column, const std::string& value) {
  const int width = WidthOf(column);
  if (width >= 0 && CharCount(value) > width)
    throw DbFailure(dberr::kValueTooLong, std::string("value too long for ") + column);
}

}  // namespace

// Only the pointer to the column name is kept, so the name must outlive this object, as the daycol
// constants do.
void NewDayRow::Add(const char* column, std::string value) { values_.emplace_back(column, std::move(value)); }

void NewDayRow::Set(const char* column, std::string value) {
  CheckWidth(column, value);
  Add(column, std::move(value));
}

void NewDayRow::Check() const {
  for (const auto& [column, value] : values_) CheckWidth(column, value);
}

void NewDayRow::Insert(const char* table) const {
  std::string sql = "INSERT INTO [" + std::string(table) + "] (", marks;
  sql.reserve(values_.size() * 24);
  for (const auto& [column, value] : values_) {
    // Empty marks mean the first column, which takes no comma; two columns A and B give "[A], [B]"
    // and "?, ?".
    sql += marks.empty() ? "[" : ", [";
    sql += column;
    sql += ']';
    marks += marks.empty() ? "?" : ", ?";
  }
  sql += ") VALUES (" + marks + ")";
  DbStatement insert(sql);
  int i = 0;
  for (const auto& entry : values_) insert.Bind(++i, entry.second);
  insert.Run();
}
