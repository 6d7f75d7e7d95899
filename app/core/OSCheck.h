#pragma once
// Operating-system check through the outside library tavo_x64.
#include <cstdint>
#include <stdexcept>
#include <string>

// The library or its function could not be bound at the first call.
class OSCheckLibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 0 when the system is supported; 2 with the fixed message in `message` when
// not. Throws OSCheckLibraryError when tavo_x64 or Tavo_x64check is missing.
std::int32_t CheckOS(std::string& message);

// The start-up step: runs CheckOS; an unsupported system shows its message
// in a plain box, a missing library shows the failure; both end the program
// (platform::EndProgram) and give false.
bool CheckOSAtStartup();

// Forgets the bound library so the next call binds again (tests only).
void ResetOSCheckBindingForTests();
