/*
 * Gives the chart tests a temporary folder tree, the chart library bound by entry name, and
 * windows without a screen to draw into. Tree() and Front() build their objects on first use and
 * keep them for the whole process. Front() calls Tree() first, because the library reads graph.cnf
 * once, when it loads. The reference helpers draw golden files through Front() and compare the
 * pictures with those in the folder they are given.
 */
#include "MarluneFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ReferencePicture.h"
#include "dynlib/BoundLibrary.h"

using vt::test::ReadFile;
using vt::test::SourceDir;

namespace {
// The tree stays the current folder until the process ends (the front end
// may still log into it), so only its files go when the last test is done.
class TreeRemoval : public ::testing::Environment {
 public:
  explicit TreeRemoval(std::filesystem::path root) : root_(std::move(root)) {}
  // Setting VT_KEEP_TEMP to any value, even an empty one, keeps the files for inspection. The
  // error code stops a failed removal from throwing.
  void TearDown() override {
    std::error_code ec;
    if (!std::getenv("VT_KEEP_TEMP")) std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_;
};
}  // namespace

vt::test::TempTree& Tree() {
  // Allocated and never deleted, so no destructor runs at exit while the library may still be
  // logging into the tree.
  static vt::test::TempTree* tree = [] {
    auto* t = new vt::test::TempTree;
    ::testing::AddGlobalTestEnvironment(new TreeRemoval(t->Root()));
    // Each test program defines kFixtureGraphConf itself, which is how one fixture serves both the
    // Japanese and the English look.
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
    // The work area and the library folder are set before the library is bound below.
    gdi::SetWorkAreaOverride(&wide);
    setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
    // Static, so the library object outlives this lambda and the entry pointers copied into the
    // table stay usable.
    static platform::BoundLibrary lib("Marlune.dll");
    MarluneApi a;
    // The type comes from the field and the function from the string, so a mismatched pair would
    // still compile.
    a.prepare = lib.Entry<decltype(a.prepare)>("ChartPrepareSolen");
    a.draw = lib.Entry<decltype(a.draw)>("Marlune");
    a.remake = lib.Entry<decltype(a.remake)>("ChartReMakeSolen");
    a.click = lib.Entry<decltype(a.click)>("ChartClickSolen");
    a.balloon = lib.Entry<decltype(a.balloon)>("BalloonSolen");
    a.finish = lib.Entry<decltype(a.finish)>("ChartFinishSolen");
    a.print = lib.Entry<decltype(a.print)>("PrintChartSolen");
    a.hardCopy = lib.Entry<decltype(a.hardCopy)>("HardCopySolen");
    a.bitmap = lib.Entry<decltype(a.bitmap)>("CreateGraphBMPSolen");
    a.bmiBitmap = lib.Entry<decltype(a.bmiBitmap)>("CreateBMIGraphSolen");
    return a;
  }();
  return api;
}

TestWindow::TestWindow(int width, int height) : width_(width), height_(height) {
  VtSurfaceCallbacks cb;
  // The callbacks are plain functions without captures, so the window reaches them through this
  // pointer. It must stay at the same address until the destructor unregisters it.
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

QImage BitmapPicture(BitmapEntry entry, const std::string& golden, int width, int height) {
  TestWindow window(width, height);
  // For example, type801.txt is drawn into temp/type801.bmp.
  const std::filesystem::path out = Tree().Root() / "temp" / (std::filesystem::path(golden).stem().string() + ".bmp");
  std::filesystem::create_directories(out.parent_path());
  // The entry is a pointer to a member of the table, so one helper serves both bitmap functions. A
  // failure code gives a null image.
  if ((Front().*entry)(window.Handle(), Golden(golden).c_str(), out.c_str()) != 0) return {};
  return QImage(QString::fromStdString(out.string()), "BMP").convertToFormat(QImage::Format_RGB32);
}

void ExpectBitmapReferences(const std::filesystem::path& referenceDir) {
  const struct {
    const char* name;
    BitmapEntry entry;
    int width, height;
  } charts[] = {{"type801", &MarluneApi::bitmap, 640, 400},
                {"type802", &MarluneApi::bitmap, 640, 400},
                // the picture box of the simulation window
                {"bmi700", &MarluneApi::bmiBitmap, 300, 300},
                {"bmi701", &MarluneApi::bmiBitmap, 300, 300}};
  for (const auto& c : charts)
    vt::test::ExpectMatchesReference(BitmapPicture(c.entry, std::string(c.name) + ".txt", c.width, c.height),
                                     referenceDir / (std::string(c.name) + ".png"));
}

void ExpectImperialReferences(const std::filesystem::path& referenceDir) {
  // The evaluation table wants the room of a full chart window.
  const struct {
    const char* name;
    int width, height;
  } charts[] = {{"imperial600", 640, 400}, {"imperial100", 960, 640}};
  for (const auto& c : charts) {
    SCOPED_TRACE(c.name);
    TestWindow window(c.width, c.height);
    // A failed draw leaves this function at once, skipping the remaining charts; the trace above
    // names the one that failed.
    ASSERT_EQ(Front().draw(window.Handle(), Golden(std::string(c.name) + ".txt").c_str()), 0);
    vt::test::ExpectMatchesReference(window.Image(), referenceDir / (std::string(c.name) + ".png"));
  }
}

// Gives an empty string when nothing has been logged yet. Zero bytes are dropped so that text
// searches see unbroken lines.
std::string ChartLog() {
  std::string s;
  const auto path = Tree().Root() / "log/graph.log";
  if (!std::filesystem::exists(path)) return s;
  for (char c : ReadFile(path))
    if (c != '\0') s += c;
  return s;
}

// A log that doesn't exist is no error here.
void ClearChartLog() { std::filesystem::remove(Tree().Root() / "log/graph.log"); }
