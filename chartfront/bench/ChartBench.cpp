// Time to draw a six-month steps chart (type 202) through the real front
// end into a 1280 x 1024 window surface, with the shipped look.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include <filesystem>
#include <unistd.h>
#include "dynlib/SharedLibrary.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"

static void BM_Marlune_SixMonthSteps_1280x1024(benchmark::State& state) {
  // An installed tree with the shipped look; the library runs from its app/.
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("vt_chart_bench_" + std::to_string(getpid()));
  fs::create_directories(root / "app");
  fs::create_directories(root / "log");
  fs::copy(fs::path(VT_SOURCE_DIR) / "data/conf", root / "conf", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  if (chdir((root / "app").c_str()) != 0) state.SkipWithError("no installed tree");
  setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
  const gdi::RECT wide{0, 0, 1280, 1024};
  gdi::SetWorkAreaOverride(&wide);
  void* lib = platform::OpenSharedLibrary("Marlune.dll");
  auto draw = reinterpret_cast<int (*)(gdi::HWND, const char*)>(platform::FindSymbol(lib, "Marlune"));
  VtSurfaceCallbacks cb;
  cb.clientSize = [](void*, int* w, int* h) {
    *w = 1280;
    *h = 1024;
  };
  gdi::HWND wnd = gdi::RegisterSurface(cb);
  const std::string file = std::string(VT_SOURCE_DIR) + "/chartfront/tests/data/golden/type202.txt";
  for (auto _ : state) benchmark::DoNotOptimize(draw(wnd, file.c_str()));
  gdi::UnregisterSurface(wnd);
  fs::remove_all(root);
}
BENCHMARK(BM_Marlune_SixMonthSteps_1280x1024)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qargc = 1;
  QGuiApplication app(qargc, argv);  // fonts need a GUI application
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
