#pragma once
// A figure timed together with its peer in the same run: each iteration runs
// the subject, then the peer, so load on a shared machine falls on both
// alike. The benchmark's time is the subject's (manual time); the counters
// give the medians of both and their ratio:
//   ms       median time of the subject
//   peer_ms  median time of the peer
//   ratio    ms / peer_ms
// Register with ->UseManualTime(). `untimed` runs after both, outside the
// clocks (clearing up what an iteration left).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace vt::bench {

namespace detail {
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
}  // namespace detail

template <class Subject, class Peer, class Untimed = void (*)()>
void RunPaired(benchmark::State& state, Subject&& subject, Peer&& peer, Untimed&& untimed = [] {}) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> subjectMs, peerMs;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    subject();
    const auto t1 = Clock::now();
    peer();
    const auto t2 = Clock::now();
    const std::chrono::duration<double> s = t1 - t0, p = t2 - t1;
    state.SetIterationTime(s.count());
    subjectMs.push_back(s.count() * 1e3);
    peerMs.push_back(p.count() * 1e3);
    untimed();
  }
  const double ms = detail::Median(subjectMs), peerMedian = detail::Median(peerMs);
  state.counters["ms"] = ms;
  state.counters["peer_ms"] = peerMedian;
  state.counters["ratio"] = peerMedian > 0 ? ms / peerMedian : 0;
}

}  // namespace vt::bench
