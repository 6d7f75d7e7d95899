/*
 * Loads the machine with one spinning thread per core until the destructor raises the shared stop
 * flag and joins them.
 */
#include "BusyCores.h"

namespace vt::test {

BusyCores::BusyCores() {
  // hardware_concurrency() may return 0 when unknown.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < cores; ++i)
    threads_.emplace_back([this] {
      volatile unsigned long spin = 0;
      while (!stop_.load(std::memory_order_relaxed)) spin = spin + 1;
    });
}

BusyCores::~BusyCores() {
  stop_ = true;
  for (std::thread& t : threads_) t.join();
}

}  // namespace vt::test
