// A damaged or incomplete chart settings file: each problem is logged with
// the file's (and key's) name, and the chart reads the shipped copy instead
// of drawing with zeros; numbers beyond 32 bits are clamped.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "CIniReader.h"
#include "DrawFunctions.h"
#include "TempTree.h"

using vt::test::TempTree;

namespace {

// Each value here differs from the defaults the tests pass (0 or an empty text), so a read that
// finds it must have reached this copy.
constexpr const char* kShipped =
    "[COMMON]\nBASECOLOR_RGB=255,255,255\nVALUESIZE=14\nFONT=Noto Sans CJK JP\n[STEP]\nCHARTMAX=20000\n";

struct BrokenFile {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores only.
  const char* name;
  std::function<void(TempTree&)> apply;
  const char* logged;  // what the graph log says
};

// "Missing" does nothing because the fixture has already removed the file. "Garbage" gives its
// length of 6, since the zero byte would otherwise end the string early. "KeyMissing" is well
// formed and lacks only keys.
const BrokenFile kBrokenFiles[] = {
    {"Missing", [](TempTree&) {}, "graph.cnf: missing or unreadable"},
    {"Empty", [](TempTree& t) { t.Write("conf/graph.cnf", ""); }, "graph.cnf: damaged (no section)"},
    {"Garbage", [](TempTree& t) { t.Write("conf/graph.cnf", std::string("\x89\x00\xff\x13zz", 6)); },
     "graph.cnf: damaged (binary bytes)"},
    {"KeyMissing", [](TempTree& t) { t.Write("conf/graph.cnf", "[COMMON]\nLANG=0\n[STEP]\n"); },
     "graph.cnf: [COMMON] BASECOLOR_RGB missing"},
};

class BrokenChartSettings : public ::testing::TestWithParam<BrokenFile> {
 protected:
  // The order matters: the active file is removed before apply runs, or the broken file that apply
  // writes would be deleted too.
  BrokenChartSettings() {
    tree_.Write("app/defaults/graph.cnf", kShipped);
    std::filesystem::remove(tree_.Conf() / "graph.cnf");
    GetParam().apply(tree_);
  }
  TempTree tree_;
};

TEST_P(BrokenChartSettings, IsLoggedByNameAndReadFromTheShippedCopy) {
  const std::string file = "..\\conf\\graph.cnf";
  CIniReader reader(file);
  // The default of 0 would be black, so white proves that the shipped copy was read.
  EXPECT_EQ(GetRGBEx(file, "COMMON", "BASECOLOR_RGB", 0), gdi::RGB(255, 255, 255)) << "not drawn black";
  EXPECT_EQ(reader.ReadStringToInt("", "COMMON", "VALUESIZE", 0), 14);
  EXPECT_EQ(reader.ReadString("", "COMMON", "FONT", ""), "Noto Sans CJK JP");
  // This key is in neither file, which shows the full order of the search: active file, shipped
  // copy, then the caller's default.
  EXPECT_EQ(reader.ReadStringToInt("", "STEP", "NOT_SHIPPED_EITHER", 7), 7) << "the caller's default last";
  // The log is read only after the lookups, so it also holds what they reported.
  const std::string log = tree_.Read("log/graph.log");
  EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
  EXPECT_EQ(log.find("NOT_SHIPPED_EITHER"), std::string::npos) << "an optional key is no fault";
}

// Each entry runs as its own test, with a name ending in, for example, "/Missing".
INSTANTIATE_TEST_SUITE_P(Files, BrokenChartSettings, ::testing::ValuesIn(kBrokenFiles),
                         [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });

// Both files are present with different values, so a wrong fallback would show up as 255,255,255
// or 14.
TEST(ChartSettingsCheck, SoundFileIsReadAsItIs) {
  TempTree tree;
  tree.Write("app/defaults/graph.cnf", kShipped);
  tree.Write("conf/graph.cnf", "[COMMON]\nBASECOLOR_RGB=1,2,3\nVALUESIZE=9\n");
  CIniReader reader("..\\conf\\graph.cnf");
  EXPECT_EQ(GetRGBEx("..\\conf\\graph.cnf", "COMMON", "BASECOLOR_RGB", 0), gdi::RGB(1, 2, 3));
  EXPECT_EQ(reader.ReadStringToInt("", "COMMON", "VALUESIZE", 0), 9);
}

// 4294967296 is 2 to the power 32, which would become 0 if only its low 32 bits were kept. The
// HUGE value does not fit in 64 bits either, so clamping has to work even when a 64-bit parse
// overflows.
TEST(ChartSettingsCheck, NumbersBeyond32BitsAreClamped) {
  TempTree tree;
  tree.Write("conf/graph.cnf", "[STEP]\nCHARTMAX=4294967296\nCHARTMIN=-99999999999\nHUGE=123456789012345678901\n");
  CIniReader reader("..\\conf\\graph.cnf");
  EXPECT_EQ(reader.ReadStringToInt("", "STEP", "CHARTMAX", 0), INT_MAX);
  EXPECT_EQ(reader.ReadStringToInt("", "STEP", "CHARTMIN", 0), INT_MIN);
  EXPECT_EQ(reader.ReadStringToInt("", "STEP", "HUGE", 0), INT_MAX);
}

}  // namespace
