#pragma once
#include <chrono>
#include <mutex>

namespace platform {

struct LocalDateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The program's only source of "now" and of waits. Tests install a
// ManualClock so that waits cost no real time and "today" is fixed.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point Now() = 0;
  virtual void Sleep(std::chrono::milliseconds ms) = 0;
  // Elapsed time that never jumps with the wall clock (midnight, clock
  // changes): what waits for a span of time measure.
  virtual std::chrono::steady_clock::time_point Monotonic() { return std::chrono::steady_clock::now(); }
};

Clock& GetClock();
// nullptr restores the system clock. The caller keeps ownership.
void SetClock(Clock* clock);

LocalDateTime ToLocal(std::chrono::system_clock::time_point tp);
LocalDateTime LocalNow();
void SleepMs(long ms);

// A clock that stands still until told to move; Sleep moves it forward.
class ManualClock : public Clock {
 public:
  explicit ManualClock(std::chrono::system_clock::time_point start = {}) : now_(start) {}
  std::chrono::system_clock::time_point Now() override;
  void Sleep(std::chrono::milliseconds ms) override;
  // Moves with Sleep and Advance only; Set leaves it alone.
  std::chrono::steady_clock::time_point Monotonic() override;
  void Set(std::chrono::system_clock::time_point tp);
  void Advance(std::chrono::milliseconds ms);
  // Local wall time y/m/d h:m:s in this machine's time zone.
  static std::chrono::system_clock::time_point FromLocal(int y, int mo, int d, int h = 0, int mi = 0,
                                                        int s = 0);
  std::chrono::milliseconds TotalSlept() const;

 private:
  mutable std::mutex mu_;
  std::chrono::system_clock::time_point now_;
  std::chrono::milliseconds slept_{0};
  std::chrono::milliseconds elapsed_{0};
};

}  // namespace platform
