#pragma once
// Blanks around a text: the one trimming rule of stored and read texts
// (fields of files, settings, chart lines).
#include <string>
#include <string_view>

// The text without the blanks (' ') around it.
std::string TrimSpaces(const std::string& text);
// The same as a view into `text`, for readers that copy nothing.
std::string_view BlanksTrimmed(std::string_view text);
