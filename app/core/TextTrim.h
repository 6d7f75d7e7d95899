#pragma once
// Blanks around a text: the one trimming rule of stored and read texts
// (database fields, fields of files, settings, chart lines).
#include <string>
#include <string_view>

// The text without the blanks (' ') around it.
std::string TrimBlanks(std::string_view text);
// The same as a view into `text`, for readers that copy nothing.
std::string_view BlanksTrimmed(std::string_view text);
