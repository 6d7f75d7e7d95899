// One main for the window benchmarks: a headless QApplication for the run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "PairedBenchmark.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return vt::bench::FinishPairedRun();
}
