#pragma once
// The read as the program makes it (start, background read, status polling,
// finish or stop), with guard bytes behind the buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt::test {

constexpr uint8_t kGuardByte = 0xAB;
constexpr size_t kGuardBytes = 64;

struct ProgramReadOutcome {
  int32_t started = 0;   // Tavo_Start
  int32_t accepted = 0;  // Tavo_BRead
  int32_t status = 99;   // last Tavo_GetStatus
  int32_t closed = 0;    // Tavo_Finish after 0, Tavo_Stop otherwise
  std::vector<uint8_t> data;
  bool guardIntact = true;
};

ProgramReadOutcome ProgramRead(int32_t handle, uint16_t startBlock, uint16_t length);
// Polls every 10 ms until the status is not 10; gives up (and fails the
// test) only after a minute, as a guard against a hang.
int32_t WaitForStatus(int32_t handle);

}  // namespace vt::test
