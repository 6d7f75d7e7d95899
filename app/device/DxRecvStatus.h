#pragma once
// The status of the download boundary: what the two device reads give and
// the download steps test. The numbers stay as they are: the trace log and
// the callers read them.
#include <cstdint>

enum class DxRecvStatus : std::int32_t {
  Ok = 0,
  TransferNotStarted = -30000,  // no handle, or the start or the read refused
  UnsupportedDevice = -40001,   // no setting names the version text, a bad logic flag, an unknown kind
  RecvDataTrap = 21,            // the day read: a failure inside it that nothing else names
  LibraryMissing = 53,          // the device library cannot be loaded
  ExportMissing = 453,          // an export of the device library is missing
  // Any other value is the device library's transfer status (TavoStatus) or
  // a decoder's run-time error number (DataConvert.h: 5, 9, 13).
};

constexpr std::int32_t DxStatusCode(DxRecvStatus status) { return static_cast<std::int32_t>(status); }
constexpr DxRecvStatus DxStatusOf(std::int32_t code) { return static_cast<DxRecvStatus>(code); }
