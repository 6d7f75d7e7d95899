#pragma once
// Message resource ZOLT.res and the message/question boxes built from it.
#include <cstdint>
#include <string>

#include "core/VbTypes.h"

Flag LoadMessageResource();
std::int32_t FindMessageKey(const std::string& key);
void MessageDialog(const std::string& key, const std::string& extraText = "", Flag templateFlag = kFalse);
// 6 Yes, 7 No, 1 OK; 0 when the key or the title record is missing.
std::int32_t QuestionDialog(const std::string& key, const std::string& extraText = "", Flag noDefault = kFalse);
// Forgets the loaded tables (tests only: the program loads them once).
void ResetMessageResourceForTests();
