#pragma once
// Blanks around a text: the one trimming rule of stored and read texts
// (fields of files, settings, chart lines).
#include <string>

// The text without the blanks (' ') around it.
std::string TrimSpaces(const std::string& text);
