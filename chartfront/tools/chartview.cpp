// Development viewer: shows a chart interface file through the real
// front-end library in a window, or renders it to a PNG.
//   chartview [--png out.png] [--size WIDTHxHEIGHT] [--workarea WIDTHxHEIGHT]
//             interface-file
// The work area decides the narrow-screen look (820 pixels wide or less):
// a PNG takes its own size unless told otherwise, a window the desktop's.
// It runs from the program's folder so the libraries find ..\conf\graph.cnf.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "MarluneExports.h"
#include "cli/CommandLine.h"
#include "dynlib/BoundLibrary.h"
#include "dynlib/SharedLibrary.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "gdi/SurfaceWidget.h"

namespace {


struct Front {
  decltype(&::Marlune) draw = nullptr;
  decltype(&::ChartReMakeSolen) remake = nullptr;
  decltype(&::BalloonSolen) balloon = nullptr;
  decltype(&::ChartPrepareSolen) prepare = nullptr;
  bool Load() {
    static platform::BoundLibrary lib("Marlune.dll");
    try {
      draw = lib.Entry<decltype(draw)>("Marlune");
      remake = lib.Entry<decltype(remake)>("ChartReMakeSolen");
      balloon = lib.Entry<decltype(balloon)>("BalloonSolen");
      prepare = lib.Entry<decltype(prepare)>("ChartPrepareSolen");
    } catch (const platform::BindError& e) {
      std::fprintf(stderr, "chartview: %s\n", e.what());
      return false;
    }
    return true;
  }
};

// The chart library keeps a device-context layer of its own, and its charts
// read the work area once, when the front end loads: the area is set in
// that layer before then.
bool SetChartWorkArea(int width, int height) {
  std::string error;
  void* charts = platform::OpenSharedLibrary("Pictora.dll", &error);
  using SetFn = void (*)(const gdi::RECT*);
  auto set = reinterpret_cast<SetFn>(platform::FindSymbol(charts, "_ZN3gdi19SetWorkAreaOverrideEPKNS_4RECTE"));
  if (!set) {
    std::fprintf(stderr, "chartview: cannot set the work area (%s)\n", error.c_str());
    return false;
  }
  const gdi::RECT area{0, 0, width, height};
  set(&area);
  return true;
}

int ChartTypeOf(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "r");
  int type = 0;
  if (f) {
    if (std::fscanf(f, "%d", &type) != 1) type = 0;
    std::fclose(f);
  }
  return type;
}

int RenderPng(Front& front, const std::string& file, const std::string& png, int w, int h) {
  struct Size {
    int w, h;
  } size{w, h};
  VtSurfaceCallbacks cb;
  cb.user = &size;
  cb.clientSize = [](void* u, int* cw, int* ch) {
    *cw = static_cast<Size*>(u)->w;
    *ch = static_cast<Size*>(u)->h;
  };
  gdi::HWND wnd = gdi::RegisterSurface(cb);
  const int rc = front.draw(wnd, file.c_str());
  const bool saved = gdi::SurfaceImage(wnd)->save(QString::fromStdString(png), "PNG");
  gdi::UnregisterSurface(wnd);
  std::printf("Marlune -> %d, %s\n", rc, saved ? png.c_str() : "not saved");
  return rc == 0 && saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  using platform::cli::Takes;
  const platform::cli::CommandLine line(
      argc, argv, "usage: chartview [--png out.png] [--size WxH] [--workarea WxH] interface-file",
      {{"--png", Takes::Value}, {"--size", Takes::Value}, {"--workarea", Takes::Value}});
  if (const auto exit = line.Exit()) return *exit;
  if (line.Operands().size() != 1) return line.Refuse("needs one interface file");
  std::string png = line.Value("--png"), file = line.Operands().front();
  int w = 800, h = 500, areaW = 0, areaH = 0;
  if (line.Has("--size") && std::sscanf(line.Value("--size").c_str(), "%dx%d", &w, &h) != 2)
    return line.Refuse("--size is WIDTHxHEIGHT");
  if (line.Has("--workarea") && std::sscanf(line.Value("--workarea").c_str(), "%dx%d", &areaW, &areaH) != 2)
    return line.Refuse("--workarea is WIDTHxHEIGHT");
  if (w <= 0 || h <= 0 || areaW < 0 || areaH < 0) return line.Refuse("a size is not positive");
  if (!png.empty() && areaW == 0) {
    areaW = w;
    areaH = h;
  }
  file = std::filesystem::absolute(file).string();
  if (!png.empty()) png = std::filesystem::absolute(png).string();
  if (chdir(platform::ExecutableDir().c_str()) != 0) return 2;
  if (!png.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  if (areaW > 0 && areaH > 0 && !SetChartWorkArea(areaW, areaH)) return 2;
  Front front;
  if (!front.Load()) return 2;
  front.prepare("..\\conf\\chartscale.ini");
  if (!png.empty()) return RenderPng(front, file, png, w, h);

  gdi::SurfaceWidget view;
  view.setWindowTitle(QString::fromStdString("chartview " + file));
  view.resize(w, h);
  view.setMouseTracking(true);
  const int type = ChartTypeOf(file);
  view.SetPaintHook([&] { front.remake(view.Handle()); });
  struct Filter : QObject {
    Front* front;
    gdi::SurfaceWidget* view;
    std::string file;
    int type;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Resize || e->type() == QEvent::Show) front->draw(view->Handle(), file.c_str());
      if (e->type() == QEvent::MouseMove && front->balloon(view->Handle(), type) != 0) front->remake(view->Handle());
      return false;
    }
  } filter;
  filter.front = &front;
  filter.view = &view;
  filter.file = file;
  filter.type = type;
  view.installEventFilter(&filter);
  view.show();
  return app.exec();
}
