#include "TransferWorkers.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "DeviceTables.h"

namespace tavo {
namespace {

// Not destroyed while the program ends (and runs static destructors), since
// a worker may still run then; the unload code joins it and lets go of this.
struct Workers {
  std::mutex threadLock;  // the thread handles
  std::thread threads[kSlotCount];
  std::mutex endLock;  // pairs with `ended` for the busy flags
  std::condition_variable ended;
};

Workers* g_workers = nullptr;  // constant-initialised: made by the load code

Workers& State() {
  if (!g_workers) g_workers = new Workers;
  return *g_workers;
}

bool InRange(int slot) { return slot >= 0 && slot < kSlotCount; }
bool Idle(int slot) { return Transfer(slot).busy == 0; }

}  // namespace

bool LaunchWorker(int slot, void (*body)(int)) {
  Workers& w = State();
  std::lock_guard<std::mutex> lock(w.threadLock);
  std::thread& t = w.threads[slot];
  if (t.joinable()) t.join();
  try {
    t = std::thread(body, slot);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

void EndTransfer(int slot) {
  Workers& w = State();
  {
    std::lock_guard<std::mutex> lock(w.endLock);
    Transfer(slot).busy = 0;
  }
  w.ended.notify_all();
}

void WaitForTransferEnd(int slot) {
  if (!InRange(slot)) return;
  Workers& w = State();
  std::unique_lock<std::mutex> lock(w.endLock);
  w.ended.wait(lock, [slot] { return Idle(slot); });
}

bool WaitForTransferEnd(int slot, std::chrono::milliseconds limit) {
  if (!InRange(slot)) return true;
  Workers& w = State();
  std::unique_lock<std::mutex> lock(w.endLock);
  return w.ended.wait_for(lock, limit, [slot] { return Idle(slot); });
}

void JoinWorker(int slot) {
  if (!InRange(slot)) return;
  WaitForTransferEnd(slot);
  Workers& w = State();
  std::lock_guard<std::mutex> lock(w.threadLock);
  // Checked again under the lock: a new transfer may have started meanwhile,
  // and its worker is then left to run.
  if (w.threads[slot].joinable() && Idle(slot)) w.threads[slot].join();
}

bool JoinAllWorkers(std::chrono::steady_clock::time_point deadline) {
  Workers& w = State();
  bool allEnded = true;
  {
    std::unique_lock<std::mutex> lock(w.endLock);
    for (int slot = 0; slot < kSlotCount; ++slot)
      allEnded &= w.ended.wait_until(lock, deadline, [slot] { return Idle(slot); });
  }
  std::lock_guard<std::mutex> lock(w.threadLock);
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (w.threads[slot].joinable() && Idle(slot)) w.threads[slot].join();
  return allEnded;
}

void PrepareWorkers() { State(); }

void ReleaseWorkers() {
  delete g_workers;
  g_workers = nullptr;
}

}  // namespace tavo
