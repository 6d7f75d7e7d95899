#pragma once
// Message resource ZOLT.res and the message/question boxes built from it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/VbTypes.h"

Flag LoadMessageResource();
// Loads the message resource when its file is there, quietly otherwise:
// for the start-up checks that run before the resource's own step.
void LoadMessageResourceIfPresent();
std::int32_t FindMessageKey(const std::string& key);
void MessageDialog(const std::string& key, const std::string& extraText = "", Flag templateFlag = kFalse);
// 6 Yes, 7 No, 1 OK; 0 when the key or the title record is missing.
std::int32_t QuestionDialog(const std::string& key, const std::string& extraText = "", Flag noDefault = kFalse);
// A record's first text with each "__name__" replaced by its value, for a
// message that other text (a file, the engine's own words) is built around.
// Without the record: the key and the values, so the text still names what
// failed and where.
using MessageValues = std::vector<std::pair<std::string, std::string>>;
std::string MessageText(const std::string& key, const MessageValues& values = {});
// Both texts of a record as its box shows them (the second after CR LF),
// filled as above; `fixed` where the loaded resource has no such record, for
// start-up stops that must read right even from an older message file.
std::string MessageBoxTextOr(const std::string& key, const std::string& fixed, const MessageValues& values = {});
// Forgets the loaded tables (tests only: the program loads them once).
void ResetMessageResourceForTests();
