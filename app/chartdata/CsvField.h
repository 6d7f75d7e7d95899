#pragma once
// Placing a text into a field of one comma-separated line of a chart file.
#include <cstdint>
#include <string>

// Adds `text` to field n (counted from 1) of a comma-separated line, padding
// the line with empty fields up to n; later fields are kept.
std::string PutCsvField(const std::string& line, const std::string& text, std::int32_t n);
