#pragma once
// A shared library bound by name (see SharedLibrary.h) at its first use, and
// its entries looked up by name: the one way the program reaches a library
// it does not link (Tavo_usb, Marlune, tavo_x64). A missing library or entry
// fails that request with BindError and is looked for again at the next one
// (the library may be installed meanwhile).
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform {

class BindError : public std::runtime_error {
 public:
  enum class Missing { Library, Entry };
  BindError(Missing missing, const std::string& text) : std::runtime_error(text), missing_(missing) {}
  Missing missing() const { return missing_; }

 private:
  Missing missing_;
};

class BoundLibrary {
 public:
  explicit BoundLibrary(std::string designName) : name_(std::move(designName)) {}
  ~BoundLibrary() = default;  // stays loaded for the rest of the process
  BoundLibrary(const BoundLibrary&) = delete;
  BoundLibrary& operator=(const BoundLibrary&) = delete;

  // The entry's address. Throws BindError: "File not found: <name> (<why>)"
  // or "Entry point not found: <entry> in <name>".
  void* Entry(const std::string& entryName);
  template <typename Fn>
  Fn Entry(const std::string& entryName) {
    return reinterpret_cast<Fn>(Entry(entryName));
  }

  // Closes the library, so that the next Entry loads the file again.
  void Unload();
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::mutex mu_;
  void* handle_ = nullptr;
};

}  // namespace platform
