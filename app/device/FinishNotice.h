#pragma once
// When the download finished notice (frmRecvMsgFinish) closes itself: at
// the first tick after more than 10 seconds since it loaded, and only while
// the automatic-download flag is up. The time is measured on the monotonic
// clock, so midnight or a clock change neither shortens nor holds it.
#include <chrono>

inline constexpr char kFormRecvFinish[] = "frmRecvMsgFinish";

class FinishNoticeTimer {
 public:
  FinishNoticeTimer();  // the load time

  // The tick interval in milliseconds from the polling interval setting;
  // 0 (also for an empty, non-numeric or negative setting): no ticks.
  static int TickIntervalMs();
  // The tick's rule: true when the notice closes now.
  bool CloseAtTick() const;

 private:
  std::chrono::steady_clock::time_point loaded_;
};
