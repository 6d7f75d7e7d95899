/*
 * Runs one read through the library from start to close and waits for its background part by
 * polling. A refused step skips the later ones, whose result fields keep their defaults.
 */
#include "TransferTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Tavo_usb.h"

namespace vt::test {

int32_t WaitForStatus(int32_t handle) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int32_t status;
  while ((status = Tavo_GetStatus(handle, nullptr, nullptr)) == TAVO_STATUS_RUNNING) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "transfer never ended";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status;
}

ProgramReadOutcome ProgramRead(int32_t handle, uint16_t startBlock, uint16_t length) {
  ProgramReadOutcome out;
  std::vector<uint8_t> buffer(length + kGuardBytes, kGuardByte);
  out.started = Tavo_Start(handle);
  if (out.started) {
    out.accepted = Tavo_BRead(handle, nullptr, -1, startBlock, buffer.data(), length);
    if (out.accepted) {
      out.status = WaitForStatus(handle);
      // Any nonzero status takes the stop, including a transfer still running when the wait gave
      // up.
      out.closed = out.status == 0 ? Tavo_Finish(handle) : Tavo_Stop(handle);
    }
  }
  for (size_t i = length; i < buffer.size(); ++i) out.guardIntact &= buffer[i] == kGuardByte;
  // Bytes the library did not write still hold kGuardByte here.
  out.data.assign(buffer.begin(), buffer.begin() + length);
  return out;
}

}  // namespace vt::test
