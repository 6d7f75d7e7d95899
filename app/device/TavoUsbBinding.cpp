#include "device/TavoUsbBinding.h"

#include <type_traits>

#include "Tavo_usb.h"
#include "dynlib/BoundLibrary.h"
#include "seams/StateReset.h"

namespace tavo_usb {
namespace {

platform::BoundLibrary& Library() {
  static platform::BoundLibrary library("Tavo_usb.dll");
  return library;
}

// The export's address, typed by the export's own declaration in Tavo_usb.h,
// so the binding and the library cannot drift apart. Looked up at each call
// (the library stays loaded), so a failure is tried again at the next call.
template <typename Fn>
Fn Bound(const char* name) {
  try {
    return Library().Entry<Fn>(name);
  } catch (const platform::BindError& e) {
    throw TavoUsbBindingError(e);
  }
}

// Between tests the library is unloaded, so that each test binds it anew.
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset([] { Library().Unload(); });

static_assert(std::is_same_v<TavoCompletion, ::TavoCompletion>);
constexpr bool Is(TavoStatus status, int32_t number) { return static_cast<int32_t>(status) == number; }
static_assert(Is(TavoStatus::Running, TAVO_STATUS_RUNNING) && Is(TavoStatus::Succeeded, TAVO_STATUS_SUCCEEDED) &&
              Is(TavoStatus::Failed, TAVO_STATUS_FAILED) && Is(TavoStatus::BadHandle, TAVO_STATUS_BAD_HANDLE) &&
              Is(TavoStatus::Cancelled, TAVO_STATUS_CANCELLED));

}  // namespace

int32_t Tavo_CloseAll() {
  return Bound<decltype(&::Tavo_CloseAll)>("Tavo_CloseAll")();
}
int32_t Tavo_Open() {
  return Bound<decltype(&::Tavo_Open)>("Tavo_Open")();
}
int32_t Tavo_Close(int32_t handle) {
  return Bound<decltype(&::Tavo_Close)>("Tavo_Close")(handle);
}
int32_t Tavo_Start(int32_t handle) {
  return Bound<decltype(&::Tavo_Start)>("Tavo_Start")(handle);
}
int32_t Tavo_BRead(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock,
                   uint8_t* buffer, uint16_t length) {
  return Bound<decltype(&::Tavo_BRead)>("Tavo_BRead")(handle, callback, asyncFlag, startBlock, buffer, length);
}
TavoStatus Tavo_GetStatus(int32_t handle, int32_t* storedValue, int32_t* retryLimit) {
  return static_cast<TavoStatus>(Bound<decltype(&::Tavo_GetStatus)>("Tavo_GetStatus")(handle, storedValue, retryLimit));
}
int32_t Tavo_Finish(int32_t handle) {
  return Bound<decltype(&::Tavo_Finish)>("Tavo_Finish")(handle);
}
int32_t Tavo_Stop(int32_t handle) {
  return Bound<decltype(&::Tavo_Stop)>("Tavo_Stop")(handle);
}

}  // namespace tavo_usb
