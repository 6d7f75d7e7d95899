// Time to draw charts through the real front end into a window surface, with
// the shipped look: a six-month steps chart (type 202) and the 24-hour
// activity week (type 5), each paired in the same run with the same kind of
// picture drawn with plain QPainter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <fstream>
#include <string>

#include <filesystem>
#include <unistd.h>
#include "MarluneExports.h"
#include "dynlib/BoundLibrary.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "PairedBenchmark.h"
#include "PlainBarChart.h"

namespace {

using DrawFn = decltype(&::Marlune);

// The front end loaded once from an installed tree with the shipped look;
// the library runs from its app/ folder. The tree goes when the run ends.
DrawFn Front() {
  namespace fs = std::filesystem;
  static const fs::path root = fs::temp_directory_path() / ("vt_chart_bench_" + std::to_string(getpid()));
  static DrawFn draw = [] {
    fs::create_directories(root / "app");
    fs::create_directories(root / "log");
    fs::copy(fs::path(VT_SOURCE_DIR) / "data/conf", root / "conf",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (chdir((root / "app").c_str()) != 0) return DrawFn{};
    std::atexit([] { fs::remove_all(root); });
    setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
    const gdi::RECT wide{0, 0, 1280, 1024};
    gdi::SetWorkAreaOverride(&wide);
    static platform::BoundLibrary lib("Marlune.dll");
    return lib.Entry<DrawFn>("Marlune");
  }();
  return draw;
}

// A window surface of a fixed client size for the length of a benchmark.
class BenchWindow {
 public:
  BenchWindow(int width, int height) : size_{width, height} {
    VtSurfaceCallbacks cb;
    cb.user = &size_;
    cb.clientSize = [](void* u, int* w, int* h) {
      *w = static_cast<Size*>(u)->w;
      *h = static_cast<Size*>(u)->h;
    };
    wnd_ = gdi::RegisterSurface(cb);
  }
  ~BenchWindow() { gdi::UnregisterSurface(wnd_); }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;
  gdi::HWND Handle() const { return wnd_; }

 private:
  struct Size {
    int w, h;
  } size_;
  gdi::HWND wnd_;
};

// The lines of an interface file after its three heading lines: the days or
// periods a chart of it draws.
std::size_t DataLines(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::size_t n = 0;
  for (int i = 0; i < 3 && std::getline(in, line); ++i) {
  }
  while (std::getline(in, line))
    if (!line.empty() && line != "\r") ++n;
  return n;
}

// Draws the golden interface file through the front end, paired with `peer`,
// which gives the bars or days it drew.
template <class Peer>
void DrawPaired(benchmark::State& state, const char* golden, int width, int height, Peer&& peer) {
  DrawFn draw = Front();
  if (!draw) {
    state.SkipWithError("no installed tree");
    return;
  }
  BenchWindow window(width, height);
  const std::string file = std::string(VT_SOURCE_DIR) + "/chartfront/tests/data/golden/" + golden;
  const std::size_t lines = DataLines(file);
  vt::bench::RunPaired(
      state, "days", [&]() -> std::size_t { return draw(window.Handle(), file.c_str()) == 0 ? lines : 0; }, peer);
}

}  // namespace

// The six-month steps chart against the same six bars drawn with QPainter.
static void BM_Marlune_SixMonthSteps_1280x1024(benchmark::State& state) {
  QImage plain(1280, 1024, QImage::Format_RGB32);
  DrawPaired(state, "type202.txt", 1280, 1024, [&]() -> std::size_t {
    const int bars = vt::bench::DrawPlainBarChart(plain);
    benchmark::DoNotOptimize(plain.bits());
    return static_cast<std::size_t>(bars);
  });
}
BENCHMARK(BM_Marlune_SixMonthSteps_1280x1024)->Unit(benchmark::kMillisecond)->UseManualTime();

// The 24-hour activity week as the main window asks for it: seven frames of
// 800 x 420, one day each. Its peer: plain QPainter filling and outlining
// the same seven 722-corner polygons over a background, with the 24 hour
// labels of each row.
static void BM_Marlune_ActivityWeek_800x2940(benchmark::State& state) {
  QImage image(800, 7 * 420, QImage::Format_RGB32);
  QPolygon polygon;
  polygon << QPoint(40, 360);
  for (int i = 0; i < 720; ++i) polygon << QPoint(40 + 620 * i / 720, 360 - (i * 7919 % 10) * 30);
  polygon << QPoint(660, 360);
  DrawPaired(state, "type5_week.txt", 800, 7 * 420, [&]() -> std::size_t {
    QPainter p(&image);
    std::size_t days = 0;
    p.fillRect(image.rect(), Qt::white);
    for (int row = 0; row < 7; ++row) {
      p.save();
      p.translate(0, row * 420);
      p.setBrush(QColor(126, 172, 226));
      p.setPen(QColor(128, 128, 128));
      p.drawPolygon(polygon);
      for (int hour = 0; hour < 24; ++hour) p.drawText(40 + 620 * hour / 24, 380, QString::number(hour));
      p.restore();
      ++days;
    }
    benchmark::DoNotOptimize(image.bits());
    return days;
  });
}
BENCHMARK(BM_Marlune_ActivityWeek_800x2940)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qargc = 1;
  QGuiApplication app(qargc, argv);  // fonts need a GUI application
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return vt::bench::FinishPairedRun();
}
