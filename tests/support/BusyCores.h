#pragma once
// Every core of the machine kept busy while an object lives: one spinning
// thread per core, so that a test sees the program's timing as a loaded
// machine gives it (drawing and window-manager exchanges that depend on
// being served in time).
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vt::test {

class BusyCores {
 public:
  BusyCores();
  ~BusyCores();
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;
  int Count() const { return static_cast<int>(threads_.size()); }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

}  // namespace vt::test
