#pragma once
// The CSV import job: every CSV file of a folder whose name names a user,
// the user found or created, the file's days stored under a new receive
// identifier, one transaction per file.
#include <cstdint>
#include <string>

#include "progress/ProgressJob.h"

// True when the extension (after the last ".") is "csv" in any case.
bool IsCSVFile(const std::string& path);
// "[login_]name_yyyymmdd.csv": true with the login identifier (maybe empty)
// and the name; false with both empty.
bool ParseCSVFileName(const std::string& fileName, std::string& loginId, std::string& name);

// Imports the data's folder on the view; fills files seen, files imported
// and the result text. Failed after an unexpected error (its description
// goes to the failure reporter); a file that fails has its error line.
JobStatus CSVBatchImport(ProgressJobData& data, ProgressView& view);
