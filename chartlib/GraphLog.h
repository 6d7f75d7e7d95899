#pragma once
// The chart libraries' ring log: a counter line, then records of 120 bytes
// (NUL-padded) each followed by CR LF, and an end marker after the newest
// record; record 100000 is followed by record 1 again.
#include <string>

constexpr const char* kGraphLogPath = "..\\log\\graph.log";

// Appends "[yyyy/mm/dd hh:mm:ss]  " + the formatted message (at most 3999
// characters), 120 characters per record. 0 when written (or when the
// counter could not be read), 1 when the file can be neither opened nor created.
int writeLog(const char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));
int writeLog(const std::string& path, const char* format, ...) __attribute__((format(printf, 2, 3)));
// writeLog of "CODE = [%d]".
int writeLogCode(const char* path, int code);
