#pragma once
// The column values of one new day row (DAY_MEASUREMENT or
// TIME_MEASUREMENT_BLOCK), appended in one statement. Values are stored as
// given, not padded to their width; a DAY_MEASUREMENT value longer than its
// column is refused, as the database engine of the program's tables refuses
// it.
#include <string>
#include <utility>
#include <vector>

class NewDayRow {
 public:
  // Adds a column's value; Check() looks at its width later.
  void Add(const char* column, std::string value);
  // Adds a column's value, refusing it at once when too long.
  void Set(const char* column, std::string value);
  // Refuses the first value, in the order added, longer than its column.
  void Check() const;
  // Appends the row to `table` (DbFailure on failure).
  void Insert(const char* table) const;

 private:
  std::vector<std::pair<const char*, std::string>> values_;
};
