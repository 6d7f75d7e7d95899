#pragma once
#include <cstdint>

// Program-wide flags are 16-bit integers holding -1 for true and 0 for false.
using Flag = std::int16_t;
constexpr Flag kTrue = -1;
constexpr Flag kFalse = 0;
inline constexpr Flag ToFlag(bool b) { return b ? kTrue : kFalse; }
