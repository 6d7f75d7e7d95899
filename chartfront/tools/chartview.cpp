// Development viewer: shows a chart interface file through the real
// front-end library in a window, or renders it to a PNG.
//   chartview [--png out.png] [--size WIDTHxHEIGHT] interface-file
// It runs from the program's folder so the libraries find ..\conf\graph.cnf.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "dynlib/SharedLibrary.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "gdi/SurfaceWidget.h"

namespace {

using DrawFn = int (*)(gdi::HWND, const char*);
using WndFn = int (*)(gdi::HWND);
using TypeFn = int (*)(gdi::HWND, int);
using PrepareFn = int (*)(const char*);

struct Front {
  DrawFn draw = nullptr;
  WndFn remake = nullptr;
  TypeFn balloon = nullptr;
  PrepareFn prepare = nullptr;
  bool Load() {
    std::string error;
    void* lib = platform::OpenSharedLibrary("Marlune.dll", &error);
    if (!lib) {
      std::fprintf(stderr, "chartview: %s\n", error.c_str());
      return false;
    }
    draw = reinterpret_cast<DrawFn>(platform::FindSymbol(lib, "Marlune"));
    remake = reinterpret_cast<WndFn>(platform::FindSymbol(lib, "ChartReMakeSolen"));
    balloon = reinterpret_cast<TypeFn>(platform::FindSymbol(lib, "BalloonSolen"));
    prepare = reinterpret_cast<PrepareFn>(platform::FindSymbol(lib, "ChartPrepareSolen"));
    return draw && remake && balloon && prepare;
  }
};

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
  std::string png, file;
  int w = 800, h = 500;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--png" && i + 1 < argc) png = argv[++i];
    else if (a == "--size" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &w, &h);
    else file = a;
  }
  if (file.empty()) {
    std::fprintf(stderr, "usage: chartview [--png out.png] [--size WxH] interface-file\n");
    return 2;
  }
  file = std::filesystem::absolute(file).string();
  if (!png.empty()) png = std::filesystem::absolute(png).string();
  if (chdir(platform::ExecutableDir().c_str()) != 0) return 2;
  if (!png.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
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
