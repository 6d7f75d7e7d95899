#pragma once
// The program's chart view under Xvfb, driven as a user drives it: its
// buttons found by their pictures and clicked with the pointer, each click
// waiting for the chart it draws and for the window to settle.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "InstalledTree.h"
#include "ReferencePicture.h"
#include "ScreenPointer.h"

namespace e2e {

constexpr char kDrawn[] = "DrawChart           |Normal END";

inline int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class ChartView {
 public:
  ChartView(vt::test::X11Session& x, const fs::path& root, unsigned window)
      : x_(x), pointer_(x.Display()), root_(root), window_(window) {}
  bool PointerOk() const { return pointer_.Ok(); }

  // Where the button is shown, by any of its looks (the pictures the
  // installation's resource settings name for it).
  std::optional<QRect> Find(const std::string& button) {
    const QImage screen = x_.Grab(window_);
    for (const std::string& key : PictureKeys(button)) {
      std::string relative = GetIniString((root_ / "conf/resource.ini").string(), "USERSELECTION", key);
      std::replace(relative.begin(), relative.end(), '\\', '/');
      const QImage picture(QString::fromStdString((root_ / "app" / relative).string()));
      if (auto at = vt::test::FindPicture(screen, picture)) return at;
    }
    return {};
  }

  // Clicks the button where it is shown; false when it is not.
  bool Click(const std::string& button) {
    const auto at = Find(button);
    if (!at) {
      ADD_FAILURE() << button << " is not shown";
      return false;
    }
    pointer_.Click(window_, at->center());
    return true;
  }

  // Clicks the button and returns the settled window once its chart is drawn.
  QImage Press(const std::string& button) {
    const int before = Drawn();
    if (!Click(button)) return {};
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (Drawn() == before && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(50ms);
    if (Drawn() == before) ADD_FAILURE() << button << ": no chart drawn";
    return Settled();
  }

  int Drawn() const { return CountOf(vt::test::ReadFile(root_ / "log/trace.log"), kDrawn); }

  // The window once its first chart is drawn.
  QImage FirstChart() {
    for (int i = 0; i < 600 && Drawn() == 0; ++i) std::this_thread::sleep_for(50ms);
    if (Drawn() == 0) ADD_FAILURE() << "no chart drawn";
    return Settled();
  }

  // The window once two looks 150 ms apart are the same.
  QImage Settled() {
    QImage last = x_.Grab(window_);
    for (int i = 0; i < 40; ++i) {
      std::this_thread::sleep_for(150ms);
      QImage now = x_.Grab(window_);
      if (now == last) break;
      last = std::move(now);
    }
    return last;
  }

 private:
  static std::vector<std::string> PictureKeys(const std::string& button) {
    if (button.rfind("btnGraph", 0) == 0) {
      const std::string n = button.substr(8);
      return {"IMAGE_GRAPHBTN" + n + "_UP_SXGA", "IMAGE_GRAPHBTN" + n + "_DOWN_SXGA"};
    }
    std::string name = button.substr(3);  // btnSixMonths: SIXMONTHS
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    return {"IMAGE_" + name + "_UP", "IMAGE_" + name + "_DOWN", "IMAGE_EX" + name + "_UP",
            "IMAGE_EX" + name + "_DOWN"};
  }

  vt::test::X11Session& x_;
  vt::test::ScreenPointer pointer_;
  fs::path root_;
  unsigned window_;
};

}  // namespace e2e
