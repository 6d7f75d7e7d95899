/*
 * Carries a failure from exception to user: ErrorNumberOf gives a caught exception its number,
 * StandardErrorText words that number, and ReportDbFailure stores it before ReportDbFailureText
 * shows the text and keeps it as the last error.
 */
#include "db/DBError.h"

#include <sqlite3.h>

#include "core/FailureReporter.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/CommonADO.h"

std::string StandardErrorText(int number) {
  switch (number) {
    case dberr::kInvalidUseOfNull: return "Invalid use of Null";
    case dberr::kTypeMismatch: return "Type mismatch";
    case dberr::kOverflow: return "Overflow";
    case dberr::kValueTooLong: return "The field is too small to accept the amount of data you attempted to add.";
    case dberr::kCounterFull: return "The identifier counter has reached its last number.";
    case dberr::kNotOpen: return "The database connection is not open.";
    case dberr::kInvalidArgument: return "Invalid procedure call or argument";
    case dberr::kUnknown: return "Application-defined or object-defined error";
    default: break;
  }
  // The engine's codes, extended ones included, stay below the layer's own block at 90000, so 5
  // gives "database is locked"; zero and negative numbers fall through to the general text.
  if (number > 0 && number < 90000) return sqlite3_errstr(number);
  return "Application-defined or object-defined error";
}

int ErrorNumberOf(const std::exception& e) {
  if (const auto* f = dynamic_cast<const DbFailure*>(&e)) return f->Number();
  if (dynamic_cast<const std::range_error*>(&e) || dynamic_cast<const std::overflow_error*>(&e))
    return dberr::kOverflow;
  // Standard conversions such as std::stoi throw invalid_argument for a text like "abc", which
  // becomes 90013 here.
  if (dynamic_cast<const std::invalid_argument*>(&e) || dynamic_cast<const std::out_of_range*>(&e))
    return dberr::kTypeMismatch;
  return dberr::kUnknown;
}

void ReportDbFailure(const DbStatus& status, DbTrace trace) {
  const std::string text = status.Text();
  SetErrNo(std::to_string(status.number));
  ReportDbFailureText(text);
  if (trace == DbTrace::Write) WriteTraceLog("2", status.operation, text);
}

void ReportDbFailureText(const std::string& text) {
  GetFailureReporter().Text(text);
  KeepLastErrText(text);
}
