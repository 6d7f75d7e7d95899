#include "device/TavoUsbBinding.h"

#include <mutex>

#include "dynlib/SharedLibrary.h"

namespace tavo_usb {
namespace {

constexpr const char* kLibraryName = "Tavo_usb.dll";

// Resolves one export on its first call and keeps the address. Each export
// has its own tag, hence its own cache. A failed look-up fails this call and
// is tried again at the next one (the library may be installed meanwhile).
template <int Tag, typename Fn>
struct Export {
  static Fn Get(const char* name) {
    static std::mutex mu;
    static Fn bound = nullptr;
    std::lock_guard<std::mutex> lock(mu);
    if (bound) return bound;
    std::string error;
    void* library = platform::OpenSharedLibrary(kLibraryName, &error);
    if (!library) throw TavoUsbBindingError(std::string("cannot load ") + kLibraryName + ": " + error);
    void* symbol = platform::FindSymbol(library, name);
    if (!symbol) throw TavoUsbBindingError(std::string("entry point not found in ") + kLibraryName + ": " + name);
    bound = reinterpret_cast<Fn>(symbol);
    return bound;
  }
};

}  // namespace

int32_t Tavo_CloseAll() {
  return Export<0, int32_t (*)()>::Get("Tavo_CloseAll")();
}
int32_t Tavo_Open() {
  return Export<1, int32_t (*)()>::Get("Tavo_Open")();
}
int32_t Tavo_Close(int32_t handle) {
  return Export<2, int32_t (*)(int32_t)>::Get("Tavo_Close")(handle);
}
int32_t Tavo_Start(int32_t handle) {
  return Export<3, int32_t (*)(int32_t)>::Get("Tavo_Start")(handle);
}
int32_t Tavo_BRead(int32_t handle, TavoCompletion callback, int8_t asyncFlag, uint16_t startBlock,
                   uint8_t* buffer, uint16_t length) {
  using Fn = int32_t (*)(int32_t, TavoCompletion, int8_t, uint16_t, uint8_t*, uint16_t);
  return Export<4, Fn>::Get("Tavo_BRead")(handle, callback, asyncFlag, startBlock, buffer, length);
}
int32_t Tavo_GetStatus(int32_t handle, int32_t* storedValue, int32_t* retryLimit) {
  using Fn = int32_t (*)(int32_t, int32_t*, int32_t*);
  return Export<5, Fn>::Get("Tavo_GetStatus")(handle, storedValue, retryLimit);
}
int32_t Tavo_Finish(int32_t handle) {
  return Export<6, int32_t (*)(int32_t)>::Get("Tavo_Finish")(handle);
}
int32_t Tavo_Stop(int32_t handle) {
  return Export<7, int32_t (*)(int32_t)>::Get("Tavo_Stop")(handle);
}

}  // namespace tavo_usb
