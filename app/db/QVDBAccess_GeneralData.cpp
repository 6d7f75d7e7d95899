/*
 * Reads, adds and deletes GENERAL_DATA rows, which belong to a user and an item and may be
 * narrowed by date. Reading and deleting by item build their condition with GeneralDataFilter, so
 * both treat empty date parts alike. Line breaks are taken out of a record before it is inserted.
 */
#include "core/UtilCommon.h"
#include "db/CommonADO.h"
#include "db/DBError.h"
#include "db/DBRecordIO.h"
#include "db/DBQueryParts.h"
#include "db/DBStatement.h"
#include "db/QVDBAccess_Users.h"

namespace {

// USER_ID and ITEM always; then YEAR, MONTH, DAY (and SUB_ITEM when given)
// each only while the one before it was given.
SqlConditions GeneralDataFilter(const std::string& userId, const std::string& item,
                                std::initializer_list<std::pair<const char*, const std::string*>> nested) {
  // The first empty value ends the list, even if later ones are given. Year "2024" with an empty
  // month and day "05" filters by year only, so the day is ignored and the whole year matches.
  SqlConditions filter;
  filter.Equal("USER_ID", userId).Equal("ITEM", item);
  for (const auto& [column, value] : nested) {
    if (value->empty()) break;
    filter.Equal(column, *value);
  }
  return filter;
}

}  // namespace

// Works in place on each text field that Visit passes, so the caller's record changes too.
void BlankGeneralDataRecordBreaks(GeneralDataRecord& record) {
  GeneralDataRecord::Visit(record, [](const char*, FixedText& field) { field = ReplaceCrLf(field.Str(), kFalse); });
}

// Returns kFalse both on failure and when nothing matches; in the second case `records` is left
// alone. Otherwise the vector holds one blank record after the rows read: 2 rows give size 3. The
// last argument has no effect.
Flag QVDB_GetGeneralDataInfo(std::vector<GeneralDataRecord>& records, const std::string& item,
                             const std::string& userId, const std::string& year, const std::string& month,
                             const std::string& day, const std::string&) {
  return RunDbOperation("QVDB_GetGeneralDataInfo", kFalse, [&]() -> Flag {
    const auto filter = GeneralDataFilter(userId, item, {{"YEAR", &year}, {"MONTH", &month}, {"DAY", &day}});
    DbStatement count("SELECT count(*) FROM [GENERAL_DATA]" + filter.Where());
    // One filter supplies the text and the values of both statements, which keeps the count in
    // step with the rows.
    filter.Bind(count);
    count.Step();
    const auto n = count.IntAt(0);
    if (n == 0) return kFalse;
    records.assign(static_cast<std::size_t>(n) + 1, GeneralDataRecord{});
    DbStatement rows("SELECT " + RecordColumnList<GeneralDataRecord>() + " FROM [GENERAL_DATA]" + filter.Where() +
                     " ORDER BY [YEAR], [MONTH], [DAY], [ITEM], [SUB_ITEM]");
    filter.Bind(rows);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n) && rows.Step(); ++i) ReadRecord(rows, records[i]);
    return kTrue;
  });
}

Flag QVDB_SetGeneralData(GeneralDataRecord& record) {
  return RunDbOperation("QVDB_SetGeneralData", kFalse, [&]() -> Flag {
    // Checked before the record is altered, so without a connection the caller's texts stay as
    // they were.
    if (!DBConnection()) throw DbFailure(dberr::kNotOpen, "no connection");
    BlankGeneralDataRecordBreaks(record);
    InsertRecord("GENERAL_DATA", record);
    return kTrue;
  });
}

// The more arguments are left empty, the more is deleted: an empty year removes all rows of the
// user's item, and subItem narrows the delete only when year, month and day are all given.
Flag QVDB_DeleteGeneralData(const std::string& userId, const std::string& item, const std::string& year,
                            const std::string& month, const std::string& day, const std::string& subItem) {
  return RunDbOperation("QVDB_DeleteGeneralData", kFalse, [&]() -> Flag {
    const auto filter =
        GeneralDataFilter(userId, item, {{"YEAR", &year}, {"MONTH", &month}, {"DAY", &day}, {"SUB_ITEM", &subItem}});
    DbStatement del("DELETE FROM [GENERAL_DATA]" + filter.Where());
    filter.Bind(del);
    del.Run();
    return kTrue;
  });
}

// Takes no item, so it removes the user's rows of every item and date.
Flag QVDB_DeleteGeneralDataOfUser(const std::string& userId) {
  return RunDbOperation("QVDB_DeleteGeneralDataOfUser", kFalse, [&]() -> Flag {
    DbStatement del("DELETE FROM [GENERAL_DATA] WHERE [USER_ID] = ?");
    del.BindAll(userId);
    del.Run();
    return kTrue;
  });
}
