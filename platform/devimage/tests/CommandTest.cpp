// The daxomer-image command writes what the library builds.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DeviceImage.h"
#include "TempTree.h"

namespace devimage {
namespace {

std::string Command() { return (vt::test::StageDir() / "app" / "daxomer-image").string(); }

TEST(DaxomerImageCommand, WritesTheDescribedImage) {
  vt::test::TempDir dir;
  vt::test::WriteFile(dir / "d.txt", "kind=VERO_METS\nlang=ENG\n");
  const std::string out = dir / "x.img";
  // The command runs through the shell, which splits the words and drops the summary line. The run
  // is asserted, not just expected, because the comparison below needs the file it writes.
  ASSERT_EQ(std::system((Command() + " " + out + " --describe " + (dir / "d.txt") +
                         " days=9 wrap=1 badevents=2 >/dev/null").c_str()),
            0);
  // The settings of d.txt and those of the command line are joined here in the same order, so
  // equal bytes show that both sources reached one description.
  Description d = ParseDescription("kind=VERO_METS\nlang=ENG\ndays=9\nwrap=1\nbadevents=2\n");
  const Bytes want = BuildImage(d).memory;
  EXPECT_TRUE(vt::test::ReadFile(out) == std::string(want.begin(), want.end()));
  EXPECT_NE(std::system((Command() + " " + out + " kind=NONE 2>/dev/null").c_str()), 0);
}

TEST(DaxomerImageCommand, SamplesOfTheBuild) {
  // Nothing is run here: the images must already stand in the stage folder's samples directory.
  for (const auto& s : SampleDescriptions()) {
    const Bytes want = BuildImage(s.description).memory;
    EXPECT_TRUE(vt::test::ReadFile(vt::test::StageDir() / "samples" / (s.name + ".img")) ==
                std::string(want.begin(), want.end()))
        << s.name;
  }
}

}  // namespace
}  // namespace devimage
