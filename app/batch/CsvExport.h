#pragma once
// The CSV export job: one measurement file per user for a period and a
// layout kind, into a folder.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "db/CsvDayRecord.h"
#include "core/UserInfo.h"
#include "progress/ProgressJob.h"

// Runs the export of the data's from/to days, kind, folder and users on the
// view; fills the error count and the result text. Always done: a user
// whose file failed is counted and named in the result text.
JobStatus CSVBatchExport(ProgressJobData& data, ProgressView& view);

// One record per calendar day from `from` to `to`, the stored rows of the
// period merged in with their two-minute blocks: 0, or -1 on a database
// failure.
std::int32_t CalcCSVData(const std::string& userId, const std::string& from, const std::string& to,
                         std::vector<CsvDayRecord>& records);

// The file name (without folder) for a user's CSV name and "yyyymmdd" date:
// nothing in it can leave the folder or fail on this file system, and a
// name already in `taken` gets a number, so no two users of one export
// share a file.
std::string ExportFileName(const std::string& csvName, const std::string& today, std::set<std::string>& taken);
