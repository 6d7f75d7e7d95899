#pragma once
// File, path and process helpers (the trace log: core/TraceLog.h).
#include <cstdint>
#include <string>
#include <vector>

#include "core/VbTypes.h"

// Paths are taken in the settings' backslash form ("..\temp\x") or in native
// form; they are made native only where they reach the file system.
// MakeFolder, ChangeCurrentDir and GetAbsolutePath handle no failure: they
// throw std::filesystem::filesystem_error for the caller's own handling.
void MakeFolder(std::string& path);
void CreateFolderPath(const std::string& path, std::string& errorText);
Flag IsFileExist(const std::string& path);
std::string TrimNullChar(const std::string& text);
std::string ReplaceCrLf(const std::string& text, Flag remove);
Flag IsPathExist(const std::string& path);
void ChangeCurrentDir(const std::string& path);
std::string MakeTempFileName(const std::string& folder, const std::string& prefix);
std::string GetAbsolutePath(const std::string& path);
// Starts a program as a separate process (arguments passed as they are, no
// shell); returns its process identifier, 0 when it could not be started.
std::int32_t StartProgram(const std::string& program, const std::vector<std::string>& args = {});
// Waits until the process ends or the time-out passes (-1: no limit);
// returns at once when there is no such process.
void WaitForProcess(std::int32_t processId, std::int32_t timeoutMs);
std::string GetFullPath(const std::string& path);
