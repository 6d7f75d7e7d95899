#pragma once
// Helper programs a test starts (the device emulator) end with the test
// process, also when it crashes or is killed on a time-out: no run leaves
// one behind holding its output open.
#include <sys/types.h>

#include <string>
#include <vector>

namespace vt::test {

// Starts the program args[0] with args; -1 when it could not be started.
pid_t StartTiedProcess(const std::vector<std::string>& args);

}  // namespace vt::test
