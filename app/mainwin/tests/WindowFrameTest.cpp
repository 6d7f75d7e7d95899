// A window's frame against its own area: the margins a frame adds, and the
// place and own size that keep the main window's frame at the size class's
// rectangle and a dialog's frame centred over its owner's while a window
// manager frames the windows, without following anyone else's move or size.
#include <gtest/gtest.h>

#include <optional>

#include "mainwin/WindowFrame.h"

namespace {

const QMargins kNone;
const QMargins kTitled(1, 20, 1, 5);     // borders of 1, a title bar of 20, a grip of 5
const QMargins kFixedSize(1, 20, 1, 1);  // no grip on a window of fixed size

TEST(WindowFrame, MarginsAreWhatTheFrameAddsOnEachSide) {
  const struct {
    QRect frame, own;
    QMargins margins;
  } cases[] = {
      {{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, kNone},              // no window manager
      {{0, 0, 1282, 1049}, {1, 20, 1280, 1024}, kTitled},           // framed
      {{-300, 40, 806, 627}, {-297, 62, 800, 600}, {3, 22, 3, 5}},  // left of the screen's origin
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.frame));
    EXPECT_EQ(FrameMarginsOf(c.frame, c.own), c.margins);
  }
}

struct Given {
  QPoint at;
  QSize own;
  bool operator==(const Given&) const = default;
};
void PrintTo(const Given& g, std::ostream* os) {
  *os << g.own.width() << "x" << g.own.height() << "+" << g.at.x() << "+" << g.at.y();
}

// One window's life: the placement, then at each step the margins, frame
// corner, own size and state the window reports, and what it is then given.
struct Step {
  const char* what;
  QMargins margins;
  Given now;
  bool normal;
  std::optional<Given> given;
};
struct Life {
  const char* name;
  FrameKeeper keeper;
  Given placed;
  std::vector<Step> steps;
};

TEST(WindowFrame, APlacementFollowsTheMarginsOnlyWhileNobodyElseMovedOrSizedTheWindow) {
  const QRect screen(0, 0, 1280, 1024);
  const QSize dialog(760, 600);
  const Given framed{{0, 0}, {1278, 999}};
  const Life lives[] = {
      // The main window's frame fills its class's rectangle.
      {"no window manager",
       FrameKeeper::Filling(screen, kNone),
       {{0, 0}, {1280, 1024}},
       {{"shown", kNone, {{0, 0}, {1280, 1024}}, true, {}}}},
      {"framed after the show",
       FrameKeeper::Filling(screen, kNone),
       {{0, 0}, {1280, 1024}},
       {{"framed", kTitled, {{0, 0}, {1280, 1024}}, true, framed},
        {"its size given", kTitled, framed, true, {}},  // no loop
        {"the theme's borders grow", {4, 24, 4, 4}, framed, true, Given{{0, 0}, {1272, 996}}}}},
      {"placed with its margins known",
       FrameKeeper::Filling({0, 30, 800, 600}, kTitled),
       {{0, 30}, {798, 575}},
       {{"shown", kTitled, {{0, 30}, {798, 575}}, true, {}}}},
      {"resized by the user first",
       FrameKeeper::Filling(screen, kNone),
       {{0, 0}, {1280, 1024}},
       {{"dragged", kNone, {{0, 0}, {900, 700}}, true, {}}, {"framed", kTitled, {{0, 0}, {900, 700}}, true, {}}}},
      {"held at a size limit",
       FrameKeeper::Filling({0, 0, 800, 600}, kNone),
       {{0, 0}, {800, 600}},
       {{"framed", kTitled, {{0, 0}, {800, 600}}, true, Given{{0, 0}, {798, 575}}},
        {"the limit kept its size", {2, 22, 2, 2}, {{0, 0}, {800, 600}}, true, {}}}},
      {"maximised and restored",
       FrameKeeper::Filling(screen, kNone),
       {{0, 0}, {1280, 1024}},
       {{"framed", kTitled, {{0, 0}, {1280, 1024}}, true, framed},
        {"maximised", {0, 20, 0, 0}, {{0, 0}, {1280, 1004}}, false, {}},
        {"restored", kTitled, framed, true, {}}}},
      // A dialog centred over its owner's frame, placed with the owner's margins.
      {"a dialog without a window manager",
       FrameKeeper::CentredOver(screen, dialog, kNone),
       {{260, 212}, dialog},
       {{"shown", kNone, {{260, 212}, dialog}, true, {}}}},
      {"a dialog framed as its owner",
       FrameKeeper::CentredOver(screen, dialog, kTitled),
       {{259, 199}, dialog},
       {{"shown, not framed yet", kNone, {{259, 199}, dialog}, true, {}},
        {"framed", kTitled, {{259, 199}, dialog}, true, {}}}},
      {"a dialog framed otherwise",
       FrameKeeper::CentredOver(screen, dialog, kTitled),
       {{259, 199}, dialog},
       {{"shown, not framed yet", kNone, {{259, 199}, dialog}, true, {}},
        {"framed", kFixedSize, {{259, 199}, dialog}, true, Given{{259, 201}, dialog}},
        {"moved there", kFixedSize, {{259, 201}, dialog}, true, {}},
        {"dragged", kFixedSize, {{400, 300}, dialog}, true, {}}}},
      {"a dialog the window manager placed",
       FrameKeeper::CentredOver(screen, dialog, kTitled),
       {{259, 199}, dialog},
       {{"framed elsewhere", kFixedSize, {{0, 0}, dialog}, true, {}}}},
  };
  for (const Life& life : lives) {
    SCOPED_TRACE(life.name);
    FrameKeeper keeper = life.keeper;
    EXPECT_EQ((Given{keeper.At(), keeper.Own()}), life.placed);
    for (const Step& s : life.steps) {
      SCOPED_TRACE(s.what);
      const bool give = keeper.Follow(s.margins, s.now.at, s.now.own, s.normal);
      EXPECT_EQ(give ? std::optional<Given>(Given{keeper.At(), keeper.Own()}) : std::nullopt, s.given);
    }
  }
}

}  // namespace
