/*
 * Gives the program a replaceable clock: LocalNow and SleepMs go through whichever one SetClock
 * installed, the system clock by default. The manual clock keeps its wall time, elapsed time and
 * total slept apart under one mutex, so threads can read and move it at the same time.
 */
#include "seams/Clock.h"

#include <ctime>
#include <thread>

namespace platform {
namespace {

class SystemClock : public Clock {
 public:
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
  void Sleep(std::chrono::milliseconds ms) override { std::this_thread::sleep_for(ms); }
};

SystemClock g_system;
Clock* g_clock = &g_system;

}  // namespace

Clock& GetClock() { return *g_clock; }
void SetClock(Clock* clock) { g_clock = clock ? clock : &g_system; }

LocalDateTime ToLocal(std::chrono::system_clock::time_point tp) {
  const std::time_t t = std::chrono::system_clock::to_time_t(tp);
  std::tm tm{};
  localtime_r(&t, &tm);
  LocalDateTime out;
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.second = tm.tm_sec;
  const auto since = tp.time_since_epoch();
  // Folds into 0 to 999 also before 1970: for -1 ms, -1 % 1000 is -1, and adding 1000 gives 999.
  out.millisecond = static_cast<int>(
      (std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000 + 1000) % 1000);
  return out;
}

LocalDateTime LocalNow() { return ToLocal(GetClock().Now()); }
void SleepMs(long ms) { GetClock().Sleep(std::chrono::milliseconds(ms)); }

std::chrono::system_clock::time_point ManualClock::Now() {
  std::lock_guard<std::mutex> lock(mu_);
  return now_;
}
// Returns at once; the wait shows up in all three counters, where Advance leaves the slept total
// alone.
void ManualClock::Sleep(std::chrono::milliseconds ms) {
  std::lock_guard<std::mutex> lock(mu_);
  now_ += ms;
  slept_ += ms;
  elapsed_ += ms;
}
std::chrono::steady_clock::time_point ManualClock::Monotonic() {
  std::lock_guard<std::mutex> lock(mu_);
  // Counts from the steady clock's zero point, so just the difference between two readings means
  // anything.
  return std::chrono::steady_clock::time_point{} + elapsed_;
}
void ManualClock::Set(std::chrono::system_clock::time_point tp) {
  std::lock_guard<std::mutex> lock(mu_);
  now_ = tp;
}
void ManualClock::Advance(std::chrono::milliseconds ms) {
  std::lock_guard<std::mutex> lock(mu_);
  now_ += ms;
  elapsed_ += ms;
}
std::chrono::milliseconds ManualClock::TotalSlept() const {
  std::lock_guard<std::mutex> lock(mu_);
  return slept_;
}
std::chrono::system_clock::time_point ManualClock::FromLocal(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // Lets mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

}  // namespace platform
