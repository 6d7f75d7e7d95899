#pragma once
// Field reading of the chart interface file and the tests whether a chart
// has any day with data.
#include <string>
#include <vector>

// The field at `index` (from 0) of a comma-separated line; with both `find`
// and `replace` given, every `find` in the field becomes `replace`.
std::string getCSV(const std::string& line, int index, const std::string& find = "",
                   const std::string& replace = "");
// The same for line `lineIndex` (from 0) of a text file.
std::string getCSVEx(const std::string& path, int lineIndex, int index, const std::string& find = "",
                     const std::string& replace = "");

// Position (from 1) of the first non-empty entry, 0 when none.
int ExistData(const std::vector<std::string>& values);
// Position (from 1) of the first entry that is not "0", 0 when none.
int ExistExcludedData(const std::vector<std::string>& values);
// Position (from 1, after the two heading lines) of the first line whose
// field `column` is not 3; 0 when none or when the file cannot be read.
int ExistData(const std::string& path, int column);

// The fields of a line, commas inside double quotes kept: a field that begins
// with a double quote runs to its closing quote, and two double quotes in it
// stand for one. A quote inside an unquoted field is an ordinary character.
std::vector<std::string> SplitQuotedFields(const std::string& line);
