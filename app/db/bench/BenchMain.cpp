/*
 * Runs the registered benchmarks, then exits with the paired run's result; unrecognized arguments
 * exit with 1.
 */
#include <benchmark/benchmark.h>

#include "PairedBenchmark.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  return vt::bench::FinishPairedRun();
}
