#pragma once
// Whole fixed-length records in and out of rows.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "db/DBRecords.h"
#include "db/DBStatement.h"

// "A, B, C" - the record's columns in order.
template <class R>
std::string RecordColumnList() {
  std::string out;
  R probe;
  R::Visit(probe, [&](const char* column, FixedText&) {
    if (!out.empty()) out += ", ";
    out += "[";
    out += column;
    out += "]";
  });
  return out;
}

// Fills every field of the record from the current row, in column order.
// A Null fails the read (fields filled so far keep their texts), except for
// the columns listed in `blankIfNull`, which read as blanks.
template <class R>
void ReadRecord(const DbStatement& row, R& record, std::initializer_list<const char*> blankIfNull = {}) {
  R::Visit(record, [&](const char* column, FixedText& field) {
    const bool nullable = std::any_of(blankIfNull.begin(), blankIfNull.end(),
                                      [&](const char* c) { return std::strcmp(c, column) == 0; });
    field = nullable ? row.TextOr(column, "") : row.Text(column);
  });
}

// Appends one row holding every field at its full width.
template <class R>
void InsertRecord(const char* table, const R& record) {
  std::string marks;
  R probe;
  R::Visit(probe, [&](const char*, FixedText&) { marks += marks.empty() ? "?" : ", ?"; });
  DbStatement insert("INSERT INTO [" + std::string(table) + "] (" + RecordColumnList<R>() + ") VALUES (" + marks +
                     ")");
  int i = 0;
  R::Visit(record, [&](const char*, const FixedText& field) { insert.Bind(++i, field.Str()); });
  insert.Run();
}
