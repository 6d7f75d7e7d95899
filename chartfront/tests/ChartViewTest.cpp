// The development viewer renders a chart file to a PNG at the size and with
// the work area it is asked for (the work area decides the narrow-screen
// look of the chart library).
#include <gtest/gtest.h>

#include <QImage>

#include "ShellCommand.h"
#include "TempTree.h"

namespace {

QImage Render(const vt::test::TempDir& dir, const std::string& name, const std::string& options) {
  const std::string png = dir / name;
  const std::string golden = (vt::test::SourceDir() / "chartfront/tests/data/golden/type202.txt").string();
  const auto run = vt::test::RunShellCommand(
      "QT_QPA_PLATFORM=offscreen " + vt::test::ShellQuoted((vt::test::StageDir() / "app/chartview").string()) +
      " --png " + vt::test::ShellQuoted(png) + " " + options + " " + vt::test::ShellQuoted(golden) + " 2>&1");
  EXPECT_EQ(run.status, 0) << run.output;
  return QImage(QString::fromStdString(png));
}

}  // namespace

TEST(ChartView, RendersAtTheAskedSizeAndWorkArea) {
  vt::test::TempDir dir;
  const QImage narrow = Render(dir, "narrow.png", "--size 640x400 --workarea 800x600");
  const QImage wide = Render(dir, "wide.png", "--size 640x400 --workarea 1280x1024");
  EXPECT_EQ(narrow.size(), QSize(640, 400));
  EXPECT_EQ(wide.size(), QSize(640, 400));
  EXPECT_NE(narrow, wide) << "the work area did not reach the charts";
  // A picture takes its own size as work area unless told otherwise.
  const QImage own = Render(dir, "own.png", "--size 1280x1024");
  const QImage told = Render(dir, "told.png", "--size 1280x1024 --workarea 1280x1024");
  EXPECT_EQ(own.size(), QSize(1280, 1024));
  EXPECT_EQ(own, told);
  EXPECT_NE(vt::test::RunShellCommand(vt::test::ShellQuoted((vt::test::StageDir() / "app/chartview").string()) +
                                      " --size 0x0 x.txt 2>/dev/null")
                .status,
            0);
}
