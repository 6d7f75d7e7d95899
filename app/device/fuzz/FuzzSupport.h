#pragma once
// Shared checks of the decoder fuzz targets: a decoder given enough bytes
// must succeed, one given too few must report the run-time error, and its
// record must render as a dump.
#include <cstdlib>

#include "device/DXCommon.h"
#include "device/DXDump.h"

inline void FuzzExpect(bool ok) {
  if (!ok) std::abort();
}

// A decoder's code for an input of `size` bytes when it needs `needed`.
inline void FuzzExpectCode(std::int32_t code, std::size_t size, std::size_t needed) {
  FuzzExpect(size >= needed ? code == 0 : code == kDxErrSubscriptOutOfRange);
}

// Rendering a dump costs far more than decoding; one input in four is
// rendered so that the decoders get most of the time.
inline bool FuzzDumpThisOne(const std::uint8_t* data, std::size_t size) { return size > 1 && data[1] % 4 == 0; }

// The first byte picks a stored model kind (kind-dependent fields and dumps).
inline std::string FuzzPickKind(std::uint8_t selector, const char* const* kinds, std::size_t count) {
  return kinds[selector % count];
}
