#pragma once
// The trace log: trace.log in LOG_PATH, filtered by the kept log level.
#include <cstdint>
#include <string>

void SetLogLevel(const std::string& level);
// The kept level as a whole number; an empty or non-numeric level counts as 1
// (warnings and errors), the level the main window sets before its settings.
std::int32_t GetLogLevel();
// Appends one line "yyyy/mm/dd hh:mm:ss|level|procedure(20)|message" to
// trace.log in LOG_PATH (or to `file` when not empty). Never throws.
void WriteTraceLog(const std::string& level, const std::string& procedure, const std::string& message,
                   const std::string& file = "");
