#pragma once
// The engine that moves device memory in 248-byte blocks, each as four
// 64-byte packets, on a worker thread per transfer, with retries.
#include <cstdint>

namespace tavo {

constexpr uint32_t kBlockBytes = 248;
constexpr uint32_t kPacketBytes = 64;
constexpr uint32_t kPacketData = 62;
constexpr int kLastAttemptNumber = 5;  // the attempt number stops growing here

// Starts the read or write worker of the slot's transfer entry; false when
// no thread could be started.
bool StartReadWorker(int slot);
bool StartWriteWorker(int slot);

// How one attempt ended.
enum class Attempt { Succeeded, Failed, DeviceGone };
Attempt ReadBlocks(int slot, int attemptNumber);
Attempt WriteBlocks(int slot, int attemptNumber);

}  // namespace tavo
