/*
 * Keeps reset functions in a mutex-guarded list and runs them in the order they were registered.
 */
#include "seams/StateReset.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Registry {
  std::mutex mu;
  std::vector<void (*)()> resets;
};

Registry& Resets() {
  // Built on first use, so initializers in other files can register in whatever order they run.
  static Registry registry;
  return registry;
}

}  // namespace

bool RegisterStateReset(void (*reset)()) {
  Registry& r = Resets();
  std::lock_guard<std::mutex> lock(r.mu);
  r.resets.push_back(reset);
  return true;
}

void ResetRegisteredState() {
  std::vector<void (*)()> resets;
  {
    Registry& r = Resets();
    std::lock_guard<std::mutex> lock(r.mu);
    // Copied so that the resets run without the lock; one that registers another would otherwise
    // deadlock.
    resets = r.resets;
  }
  for (auto reset : resets) reset();
}

}  // namespace platform
