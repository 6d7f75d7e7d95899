#pragma once
#include <cstdint>

// The one export of tavo_x64. The program passes 0, a value of 1 and a record
// of 128 characters, and reads only the result: above 6030, or -9999, means
// the operating system is not supported.
extern "C" {

struct TavoX64Info {
  char text[128];
};

std::int32_t Tavo_x64check(std::int32_t reserved, std::int32_t* value, TavoX64Info* info);
}

// Results of this library.
constexpr std::int32_t kTavoX64Supported = 0;       // a Linux kernel
constexpr std::int32_t kTavoX64Unsupported = 6031;  // any other system
