#pragma once
// The hand-written byte listings of the device layouts (tests/fixtures).
#include <string>

#include "HexListing.h"

inline devimage::Bytes DeviceFixture(const std::string& name) {
  return devimage::ReadHexListing(std::string(VT_SOURCE_DIR) + "/app/device/tests/fixtures/" + name);
}
