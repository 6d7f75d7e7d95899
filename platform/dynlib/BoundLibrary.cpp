/*
 * Opens the library at the first Entry and keeps the handle for later calls, with the mutex
 * guarding it in both methods. Unload drops the handle, so addresses that Entry gave out before
 * must be looked up again.
 */
#include "dynlib/BoundLibrary.h"

#include <dlfcn.h>

#include "dynlib/SharedLibrary.h"

namespace platform {

void* BoundLibrary::Entry(const std::string& entryName) {
  std::lock_guard<std::mutex> lock(mu_);
  if (!handle_) {
    std::string error;
    handle_ = OpenSharedLibrary(name_, &error);
    if (!handle_)
      throw BindError(BindError::Missing::Library,
                      "File not found: " + name_ + " (" + (error.empty() ? "not found" : error) + ")");
  }
  void* entry = FindSymbol(handle_, entryName);
  if (!entry) throw BindError(BindError::Missing::Entry, "Entry point not found: " + entryName + " in " + name_);
  return entry;
}

void BoundLibrary::Unload() {
  std::lock_guard<std::mutex> lock(mu_);
  if (handle_) dlclose(handle_);
  handle_ = nullptr;
}

}  // namespace platform
