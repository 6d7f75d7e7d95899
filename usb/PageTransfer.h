#pragma once
// The engine that moves device memory in 248-byte blocks, each as four
// 64-byte packets, on a worker thread per transfer, with retries.
#include <chrono>
#include <cstdint>

#include "DeviceLayout.h"

namespace tavo {

constexpr uint32_t kBlockBytes = dxlayout::kBlockBytes;
constexpr uint32_t kPacketBytes = 64;
constexpr uint32_t kPacketData = 62;
constexpr int kLastAttemptNumber = 5;  // the attempt number stops growing here

// With a retry limit of 0 the attempts go on while the device is there and
// the handle open, but not past this window: the longest a transfer retries.
constexpr auto kUnlimitedRetryWindow = std::chrono::seconds(60);

// Starts the read or write worker of the slot's transfer entry; false when
// no thread could be started.
bool StartReadWorker(int slot);
bool StartWriteWorker(int slot);

// How one attempt ended.
enum class Attempt { Succeeded, Failed, DeviceGone };
Attempt ReadBlocks(int slot, int attemptNumber);
Attempt WriteBlocks(int slot, int attemptNumber);

}  // namespace tavo
