#pragma once
// The worker thread of each slot's transfer and the signal of a transfer's
// end. A transfer's end wakes whoever waits for it (a synchronous start, a
// closing handle, the unload) at once, without polling; every worker is
// joined, before the slot's next worker starts, when its handle is closed,
// or when the library is unloaded.
#include <chrono>

namespace tavo {

// Starts `body(slot)` as the slot's worker, first joining the slot's
// previous worker (whose transfer has ended: the caller won busy 0 -> 1).
// False when no thread could be started.
bool LaunchWorker(int slot, void (*body)(int));

// Clears the slot's busy flag and wakes every waiter. The last thing a
// worker does with the entry: from here on the caller's buffer is the
// caller's again.
void EndTransfer(int slot);

// Waits until no transfer runs on the slot.
void WaitForTransferEnd(int slot);
// The same, for at most `limit`; true when no transfer runs.
bool WaitForTransferEnd(int slot, std::chrono::milliseconds limit);
// Joins the slot's worker once its transfer has ended (nothing when none).
void JoinWorker(int slot);
// Waits for every slot's transfer until `deadline`, then joins every worker
// whose transfer has ended; true when none was still running.
bool JoinAllWorkers(std::chrono::steady_clock::time_point deadline);

// Made by the library's load code; let go of by its unload code, and only
// after JoinAllWorkers answered true.
void PrepareWorkers();
void ReleaseWorkers();

}  // namespace tavo
