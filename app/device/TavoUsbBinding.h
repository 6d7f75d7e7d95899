#pragma once
// The program's binding of the USB transfer library Tavo_usb. Each function
// is looked up by library and function name the first time it is called; a
// missing library or function fails that call with TavoUsbBindingError,
// which the caller's error trap handles like any other run-time error.
#include <cstdint>
#include <string>

#include "dynlib/BoundLibrary.h"

namespace tavo_usb {

// Completion callback of a transfer start: takes the result (1 success, 0
// failure); its answer is ignored. The program passes none. This and the
// status values are checked against Tavo_usb.h where the binding is built.
using TavoCompletion = int32_t (*)(int32_t result);

// The transfer status of Tavo_GetStatus: the program's one view of the
// library's status numbers.
enum class TavoStatus : int32_t {
  Succeeded = 0,
  Running = 10,
  Failed = -2,
  BadHandle = -1,
  Cancelled = -20,
};

// The library or one of its exports is missing (missing() says which).
class TavoUsbBindingError : public platform::BindError {
 public:
  explicit TavoUsbBindingError(const platform::BindError& e) : platform::BindError(e) {}
};

int32_t Tavo_CloseAll();
// A handle (1..256), 0 when no device was found.
int32_t Tavo_Open();
int32_t Tavo_Close(int32_t handle);
int32_t Tavo_Start(int32_t handle);
// asyncFlag: any non-zero value runs the read in the background (the program
// passes -1). The read's bytes reach the buffer when one of our calls on the
// handle (this one, Tavo_GetStatus, Tavo_Close) sees the read end, so the
// buffer must stay valid until then (usb/Tavo_usb.h holds the rule).
int32_t Tavo_BRead(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock,
                   uint8_t* buffer, uint16_t length);
// storedValue and retryLimit may be null.
TavoStatus Tavo_GetStatus(int32_t handle, int32_t* storedValue = nullptr, int32_t* retryLimit = nullptr);
int32_t Tavo_Finish(int32_t handle);
int32_t Tavo_Stop(int32_t handle);

}  // namespace tavo_usb
