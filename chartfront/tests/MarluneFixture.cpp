#include "MarluneFixture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ReferencePicture.h"
#include "dynlib/SharedLibrary.h"

using vt::test::ReadFile;
using vt::test::SourceDir;

namespace {
// The tree stays the current folder until the process ends (the front end
// may still log into it), so only its files go when the last test is done.
class TreeRemoval : public ::testing::Environment {
 public:
  explicit TreeRemoval(std::filesystem::path root) : root_(std::move(root)) {}
  void TearDown() override {
    std::error_code ec;
    if (!std::getenv("VT_KEEP_TEMP")) std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_;
};
}  // namespace

vt::test::TempTree& Tree() {
  static vt::test::TempTree* tree = [] {
    auto* t = new vt::test::TempTree;
    ::testing::AddGlobalTestEnvironment(new TreeRemoval(t->Root()));
    t->Write("conf/graph.cnf", ReadFile(SourceDir() / kFixtureGraphConf));
    return t;
  }();
  return *tree;
}

const MarluneApi& Front() {
  static MarluneApi api = [] {
    Tree();
    // Dates at their configured size: a desktop wider than the narrow limit.
    const gdi::RECT wide{0, 0, 1280, 1024};
    gdi::SetWorkAreaOverride(&wide);
    setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
    std::string error;
    void* lib = platform::OpenSharedLibrary("Marlune.dll", &error);
    EXPECT_NE(lib, nullptr) << error;
    MarluneApi a;
    a.prepare = reinterpret_cast<int (*)(const char*)>(platform::FindSymbol(lib, "ChartPrepareSolen"));
    a.draw = reinterpret_cast<int (*)(gdi::HWND, const char*)>(platform::FindSymbol(lib, "Marlune"));
    a.remake = reinterpret_cast<int (*)(gdi::HWND)>(platform::FindSymbol(lib, "ChartReMakeSolen"));
    a.click = reinterpret_cast<int (*)(gdi::HWND, int)>(platform::FindSymbol(lib, "ChartClickSolen"));
    a.balloon = reinterpret_cast<int (*)(gdi::HWND, int)>(platform::FindSymbol(lib, "BalloonSolen"));
    a.finish = reinterpret_cast<int (*)()>(platform::FindSymbol(lib, "ChartFinishSolen"));
    a.print = reinterpret_cast<int (*)(const char*, const char*, const char*, int)>(
        platform::FindSymbol(lib, "PrintChartSolen"));
    a.hardCopy =
        reinterpret_cast<int (*)(gdi::HWND, const char*, int)>(platform::FindSymbol(lib, "HardCopySolen"));
    using BitmapFn = int (*)(gdi::HWND, const char*, const char*);
    a.bitmap = reinterpret_cast<BitmapFn>(platform::FindSymbol(lib, "CreateGraphBMPSolen"));
    a.bmiBitmap = reinterpret_cast<BitmapFn>(platform::FindSymbol(lib, "CreateBMIGraphSolen"));
    return a;
  }();
  return api;
}

TestWindow::TestWindow(int width, int height) : width_(width), height_(height) {
  VtSurfaceCallbacks cb;
  cb.user = this;
  cb.clientSize = [](void* u, int* w, int* h) {
    *w = static_cast<TestWindow*>(u)->width_;
    *h = static_cast<TestWindow*>(u)->height_;
  };
  cb.invalidate = [](void* u) { static_cast<TestWindow*>(u)->invalidated_++; };
  wnd_ = gdi::RegisterSurface(cb);
}

TestWindow::~TestWindow() { gdi::UnregisterSurface(wnd_); }

std::string Golden(const std::string& name) {
  return (SourceDir() / "chartfront/tests/data/golden" / name).string();
}

QImage BitmapPicture(int (*MarluneApi::*entry)(gdi::HWND, const char*, const char*), const std::string& golden,
                     int width, int height) {
  TestWindow window(width, height);
  const std::filesystem::path out = Tree().Root() / "temp" / (std::filesystem::path(golden).stem().string() + ".bmp");
  std::filesystem::create_directories(out.parent_path());
  if ((Front().*entry)(window.Handle(), Golden(golden).c_str(), out.c_str()) != 0) return {};
  return QImage(QString::fromStdString(out.string()), "BMP").convertToFormat(QImage::Format_RGB32);
}

void ExpectBitmapReferences(const std::filesystem::path& referenceDir) {
  const struct {
    const char* name;
    int (*MarluneApi::*entry)(gdi::HWND, const char*, const char*);
    int width, height;
  } charts[] = {{"type801", &MarluneApi::bitmap, 640, 400},
                {"type802", &MarluneApi::bitmap, 640, 400},
                {"bmi700", &MarluneApi::bmiBitmap, 500, 120},
                {"bmi701", &MarluneApi::bmiBitmap, 500, 120}};
  for (const auto& c : charts)
    vt::test::ExpectMatchesReference(BitmapPicture(c.entry, std::string(c.name) + ".txt", c.width, c.height),
                                     referenceDir / (std::string(c.name) + ".png"));
}

std::string ChartLog() {
  std::string s;
  const auto path = Tree().Root() / "log/graph.log";
  if (!std::filesystem::exists(path)) return s;
  for (char c : ReadFile(path))
    if (c != '\0') s += c;
  return s;
}

void ClearChartLog() { std::filesystem::remove(Tree().Root() / "log/graph.log"); }
