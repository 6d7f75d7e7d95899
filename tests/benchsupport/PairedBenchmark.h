#pragma once
// A figure timed together with its peer in the same run: each iteration runs
// the subject, then the peer, so load on a shared machine falls on both
// alike. The benchmark's time is the subject's (manual time); the counters
// give the medians of both, their ratio and the work each iteration did:
//   ms       median time of the subject
//   peer_ms  median time of the peer
//   ratio    ms / peer_ms
//   <unit>   the work of one iteration (rows read, days drawn, bytes written)
// The subject and the peer each return the work they did, counted in the
// same unit. A pair whose work differs, or that did none, measures nothing:
// the benchmark stops with an error and the run's exit code says so
// (FinishPairedRun). Register with ->UseManualTime(). `untimed` runs after
// both, outside the clocks (clearing up what an iteration left).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace vt::bench {

namespace detail {
inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
inline int& UnequalPairs() {
  static int count = 0;
  return count;
}
}  // namespace detail

// Stops the benchmark when the pair did not do the same work; true then.
inline bool RefuseUnequalWork(benchmark::State& state, const char* unit, std::size_t subject, std::size_t peer) {
  if (subject == peer && subject > 0) return false;
  const std::string what = std::string("subject and peer did not do the same work: ") + std::to_string(subject) +
                           " against " + std::to_string(peer) + " " + unit;
  std::fprintf(stderr, "%s\n", what.c_str());
  ++detail::UnequalPairs();
  state.SkipWithError(what.c_str());
  return true;
}

template <class Subject, class Peer, class Untimed = void (*)()>
void RunPaired(
    benchmark::State& state, const char* unit, Subject&& subject, Peer&& peer, Untimed&& untimed = [] {}) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> subjectMs, peerMs;
  std::size_t work = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const std::size_t subjectWork = subject();
    const auto t1 = Clock::now();
    const std::size_t peerWork = peer();
    const auto t2 = Clock::now();
    const std::chrono::duration<double> s = t1 - t0, p = t2 - t1;
    state.SetIterationTime(s.count());
    untimed();
    if (RefuseUnequalWork(state, unit, subjectWork, peerWork)) return;
    subjectMs.push_back(s.count() * 1e3);
    peerMs.push_back(p.count() * 1e3);
    work = subjectWork;
  }
  const double ms = detail::Median(subjectMs), peerMedian = detail::Median(peerMs);
  state.counters["ms"] = ms;
  state.counters["peer_ms"] = peerMedian;
  state.counters["ratio"] = peerMedian > 0 ? ms / peerMedian : 0;
  state.counters[unit] = static_cast<double>(work);
}

// The end of a benchmark program's main: 1 when any pair did unequal work.
inline int FinishPairedRun() {
  benchmark::Shutdown();
  if (detail::UnequalPairs() == 0) return 0;
  std::fprintf(stderr, "%d paired benchmark(s) did not do the same work as their peer\n", detail::UnequalPairs());
  return 1;
}

}  // namespace vt::bench
