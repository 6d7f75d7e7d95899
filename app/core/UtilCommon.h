#pragma once
// File, path and process helpers, and the trace log.
#include <cstdint>
#include <string>

#include "core/VbTypes.h"

// ---- trace log -----------------------------------------------------------
void SetLogLevel(const std::string& level);
std::int32_t GetLogLevel();
// Appends one line "yyyy/mm/dd hh:mm:ss|level|procedure(20)|message" to
// trace.log in LOG_PATH (or to `file` when not empty). Never throws.
void WriteTraceLog(const std::string& level, const std::string& procedure, const std::string& message,
                   const std::string& file = "");

// ---- files, paths, processes ----------------------------------------------
void MakeFolder(std::string& path);
void CreateFolderPath(const std::string& path, std::string& errorText);
Flag IsFileExist(const std::string& path);
std::string TrimNullChar(const std::string& text);
std::string ReplaceCrLf(const std::string& text, Flag remove);
Flag IsPathExist(const std::string& path);
void ChangeCurrentDir(const std::string& path);
std::string MakeTempFileName(const std::string& folder, const std::string& prefix);
std::string GetAbsolutePath(const std::string& path);
void WaitForProcess(std::int32_t processId, std::int32_t timeoutMs);
std::string GetFullPath(const std::string& path);
