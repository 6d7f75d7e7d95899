// The typed reads of one section of a chart settings file.
#include <gtest/gtest.h>

#include "SectionReader.h"
#include "TempTree.h"

namespace {

TEST(SectionReader, TypedReadsOfOneSectionAndTheCommonOne) {
  vt::test::TempTree tree;
  tree.Write("conf/graph.cnf",
             "[COMMON]\nFONT=Sans\nSIZE=12\n"
             "[PIE]\nLABEL=a__YN__b\nSIZE=7\nRGB=1,2,3\nBAD_RGB=1,2\nAT=12,-34\nMAX=12.5kg\nNONE=kg\n"
             "ON=TRUE\nOFF=yes\nFMT=%.1f%%\nEVIL_FMT=%s\n");
  const CIniReader ini("..\\conf\\graph.cnf");
  const SectionReader pie(ini, "", "PIE");
  // The mark __YN__ in a stored text stands for a line break.
  EXPECT_EQ(pie.Text("LABEL"), "a\nb");
  EXPECT_EQ(pie.Text("ABSENT", "x"), "x");
  EXPECT_EQ(pie.Number("SIZE", 3), 7);
  EXPECT_EQ(pie.Number("ABSENT", 3), 3);
  EXPECT_EQ(pie.Colour("RGB", 9), gdi::RGB(1, 2, 3));
  // Two numbers do not make a colour, so the caller's 9 comes back whole.
  EXPECT_EQ(pie.Colour("BAD_RGB", 9), 9u);
  EXPECT_EQ(pie.Point("AT").x, 12);
  EXPECT_EQ(pie.Point("AT").y, -34);
  // The leading number counts and the unit behind it is dropped; a text with no leading number
  // reads as 0.
  EXPECT_EQ(pie.Decimal("MAX"), 12.5);
  EXPECT_EQ(pie.Decimal("NONE"), 0.0);
  EXPECT_EQ(pie.Decimal("ABSENT"), 0.0);
  EXPECT_TRUE(pie.Flag("ON"));
  EXPECT_FALSE(pie.Flag("OFF"));
  EXPECT_EQ(pie.FloatFormat("FMT", "", "%.0f"), "%.1f%%");
  // The second argument stands in for an absent key, the third for a refused format. %s is refused
  // because printf would take the number for a string pointer.
  EXPECT_EQ(pie.FloatFormat("ABSENT", "%.2f", "%.0f"), "%.2f");
  EXPECT_EQ(pie.FloatFormat("EVIL_FMT", "", "%.0f"), "%.0f");
  EXPECT_NE(tree.Read("log/graph.log").find("PIE/EVIL_FMT"), std::string::npos) << "the refused format is named";
  // Another section of the same settings, without opening them again here.
  const SectionReader common = pie.Section(kCommonSection);
  EXPECT_EQ(common.Text("FONT"), "Sans");
  EXPECT_EQ(common.Number("SIZE"), 12);
}

}  // namespace
