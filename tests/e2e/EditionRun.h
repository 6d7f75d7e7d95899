#pragma once
// One run of the installed program in an edition and a process locale under
// a test's X server, driven with the pointer through its windows while it
// records what they show (VANTREL_SHOWN_TEXTS, forms/ShownTexts.h): the
// start-up user with stored days and a saved weight-loss plan, and the
// sample users.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "InstalledTree.h"
#include "SampleUsers.h"
#include "ScreenPointer.h"

namespace e2e {

// What the program's record says: the windows shown now and where their
// named controls are, and every text shown since the start.
struct ShownRecord {
  struct Window {
    unsigned id = 0;
    std::string kind;
    QRect place;
    std::string title;
  };
  std::vector<Window> windows;
  std::map<std::string, QRect> places;
  std::vector<std::pair<std::string, std::string>> texts;  // where, text

  static ShownRecord Read(const fs::path& file) {
    ShownRecord r;
    std::istringstream in(vt::test::ReadFile(file));
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> f;
      std::istringstream fields(line);
      for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
      if (f.size() >= 7 && f[0] == "window")
        r.windows.push_back({static_cast<unsigned>(std::stoul(f[1])), f[2],
                             QRect(std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]), std::stoi(f[6])),
                             f.size() > 7 ? f[7] : ""});
      else if (f.size() == 6 && f[0] == "place")
        r.places[f[1]] = QRect(std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5]));
      else if (f.size() == 3 && f[0] == "text")
        r.texts.emplace_back(f[1], f[2]);
    }
    return r;
  }
  const Window* Find(const std::string& kind) const {
    for (const Window& w : windows)
      if (w.kind == kind) return &w;
    return nullptr;
  }
};

// One run of the program in an edition and a process locale, driven with
// the pointer through its windows.
class EditionRun {
 public:
  EditionRun(bool english, const std::string& locale)
      : english_(english),
        lang_("LANG", locale),
        all_("LC_ALL", locale),
        language_("LANGUAGE", ""),
        record_("VANTREL_SHOWN_TEXTS", (tree_.Root() / "temp/shown.txt").string()),
        backends_("VANTREL_USB_BACKENDS", "emulator") {}

  const fs::path& Root() const { return tree_.Root(); }

  fs::path RecordFile() const { return tree_.Root() / "temp/shown.txt"; }
  ShownRecord Record() const { return ShownRecord::Read(RecordFile()); }

  void Install() {
    tree_.Configure("POLLING_INTERVAL", "300");
    if (english_) tree_.Configure("LANG", "1");
    const std::string hook = (vt::test::SourceDir() / "scripts/run.d/20-message-language.sh").string();
    ASSERT_EQ(std::system(("bash '" + hook + "' '" + tree_.Root().string() + "'").c_str()), 0);
    ASSERT_TRUE(tree_.MakeDatabase());
    // The user the program starts on (U000000001) and four more.
    AddUserWithDays(tree_.Root());
    AddSampleUsers(tree_.Root(), !english_, 10);
    // A saved weight-loss plan of the start-up user, which its chart shows.
    ASSERT_TRUE(WithTreeDatabase(tree_.Root(), [] {
      SimulationData plan = chartfix::Plan("20250301", "20250530", "62.5", "58.0");
      plan.DietPeriod = "2";
      plan.LossWeight = "4.5";
      plan.StartHeight = "170";
      plan.UnitFlag = "0";
      plan.ReducedDiet = "False";
      chartfix::InsertPlan(chartfix::StoredUser{}.userId, plan);
    }));
  }

  // Starts the program and waits for its chart view with the first chart.
  bool Start(vt::test::X11Session& x) {
    x_ = &x;
    pointer_.emplace(x.Display());
    program_ = vt::test::StartTiedProcess({(tree_.Root() / "app/Vantrel").string()});
    if (program_ <= 0) return false;
    for (int i = 0; i < 600; ++i) {
      if (Main() && vt::test::ReadFile(tree_.Root() / "log/trace.log").find("DrawChart           |Normal END") !=
                        std::string::npos)
        return true;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << "no chart view; trace:\n" << vt::test::ReadFile(tree_.Root() / "log/trace.log");
    return false;
  }

  unsigned Main() const {
    const ShownRecord r = Record();
    const auto* w = r.Find("frmTerminal");
    return w ? w->id : 0;
  }

  // Clicks a named control, menu entry or list row ("frmTerminal/dtDateEnd",
  // "QMenu/mnuVersion") at a point of its place given as shares of its width
  // and height; false when it is not shown.
  bool Click(const std::string& name, double across = 0.5, double down = 0.5, int count = 1) {
    ShownRecord r;
    for (int i = 0; i < 60; ++i) {
      r = Record();
      if (r.places.count(name) && r.Find("frmTerminal")) break;
      std::this_thread::sleep_for(50ms);
    }
    if (!r.places.count(name) || !r.Find("frmTerminal")) return false;
    const QRect place = r.places.at(name);
    const QRect main = r.Find("frmTerminal")->place;
    const QPoint at(place.x() - main.x() + static_cast<int>(place.width() * across),
                    place.y() - main.y() + static_cast<int>(place.height() * down));
    pointer_->Click(Main(), at, count);
    return true;
  }

  // Waits for a window of the kind to be shown (or, `shown` false, to be
  // gone); false when it is not in time.
  bool WaitFor(const std::string& kind, std::chrono::milliseconds timeout, bool shown = true) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
      if ((Record().Find(kind) != nullptr) == shown) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  // The windows shown besides the main window, waited for up to `timeout`.
  std::vector<ShownRecord::Window> Others(std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (true) {
      std::vector<ShownRecord::Window> others;
      for (const auto& w : Record().windows)
        if (w.kind != "frmTerminal" && w.kind != "QMenu") others.push_back(w);
      if (!others.empty() || std::chrono::steady_clock::now() >= until) return others;
      std::this_thread::sleep_for(50ms);
    }
  }

  // Closes every window besides the main one with the close box's request
  // (a question a closing window asks is closed the same way).
  void CloseOthers() {
    for (int round = 0; round < 8; ++round) {
      const auto others = Others(300ms);
      if (others.empty()) return;
      std::this_thread::sleep_for(400ms);  // its texts recorded
      for (const auto& w : others) x_->RequestClose(w.id);
      std::this_thread::sleep_for(300ms);
    }
    ADD_FAILURE() << "a window stays open";
  }

  // Opens a menu entry of the main window and records the window it opens;
  // `button`, when given, is then pressed in that window, where it asks its
  // question or tells its message in a message box.
  void OpenMenu(const std::string& menu, const std::string& item, const std::string& button = "") {
    SCOPED_TRACE(item);
    ASSERT_TRUE(Click("frmTerminal/" + menu)) << menu << " is not shown";
    ASSERT_TRUE(Click("QMenu/" + item)) << item << " is not shown";
    EXPECT_FALSE(Others(10s).empty()) << item << " opened no window";
    if (!button.empty()) PressForBox(button);
    CloseOthers();
  }

  void PressForBox(const std::string& button) {
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(Click(button)) << button << " is not shown";
    for (int i = 0; i < 200; ++i) {
      for (const auto& w : Record().windows)
        if (w.kind == "QMessageBox") return;
      std::this_thread::sleep_for(50ms);
    }
    ADD_FAILURE() << button << " showed no message box";
  }

  void End() {
    if (const unsigned main = Main()) x_->RequestClose(main);
    EXPECT_EQ(RunToEnd(program_, 60s), 0);
  }

 private:
  bool english_;
  StagedCopy tree_;
  ScopedEnv lang_, all_, language_, record_, backends_;
  vt::test::X11Session* x_ = nullptr;
  std::optional<vt::test::ScreenPointer> pointer_;
  pid_t program_ = -1;
};

}  // namespace e2e
