#pragma once
// The device access layer's shared state (the open-file table and its lock,
// the back ends, ...) is made once and never destroyed: the transfer library
// still closes devices from its unload code, after static objects are gone.
// Tests unload the transfer library between cases, which leaves that state
// unreachable; the leak checker of the sanitizer builds is told it is kept
// on purpose, with all it holds, so that it still reports every other leak.
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define VT_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VT_LEAK_CHECKED 1
#endif
#endif
#ifdef VT_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::usbdev {

template <typename T, typename... Args>
T& NeverDestroyed(Args&&... args) {
  T* made = new T(std::forward<Args>(args)...);
#ifdef VT_LEAK_CHECKED
  __lsan_ignore_object(made);
#endif
  return *made;
}

}  // namespace platform::usbdev
