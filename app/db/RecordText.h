#pragma once
// Small conversions between fixed-width fields and the program's records.
#include <cstdint>

#include "db/DBRecords.h"

// The one-character icon number of a row; a blank or non-digit reads as 0.
inline std::int16_t IconIndexOf(const FixedText& field) {
  const std::string t = field.Trimmed();
  return t.size() == 1 && t[0] >= '0' && t[0] <= '9' ? static_cast<std::int16_t>(t[0] - '0') : 0;
}
