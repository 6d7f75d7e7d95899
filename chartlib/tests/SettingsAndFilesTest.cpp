// The settings reader, the data-file field reader, date labels and numbers.
#include <gtest/gtest.h>

#include "CIniReader.h"
#include "Font.h"
#include "GraphCsv.h"
#include "GraphDate.h"
#include "Intensity.h"
#include "TempTree.h"

using vt::test::TempDir;
using vt::test::WriteFile;

// Section and key names match in any letter case, and a key or section that is not found gives the
// caller's default.
TEST(CIniReader, ReadsLikeTheProfileWithLineFeedMarkers) {
  TempDir dir;
  const std::string ini = dir / "g.cnf";
  const std::string longValue(3000, 'x');
  WriteFile(ini,
            "[Solen_DATAVIEW]\r\nTitleLabel =  a__YN__b  \r\nSIZE=12pt\r\nNEG=-7\r\nLONG=" + longValue + "\r\n");
  CIniReader reader(ini);
  struct Case {
    const char* section;
    const char* key;
    std::string expected;
  } texts[] = {
      {"SOLEN_DATAVIEW", "TITLELABEL", "a\nb"},  // case-insensitive, trimmed, marker -> LF
      {"solen_dataview", "titlelabel", "a\nb"},
      {"SOLEN_DATAVIEW", "MISSING", "dflt"},
      {"NO_SECTION", "TITLELABEL", "dflt"},
      {"SOLEN_DATAVIEW", "LONG", longValue},  // far beyond a 256-character buffer
  };
  for (const Case& c : texts) EXPECT_EQ(reader.ReadString("", c.section, c.key, "dflt"), c.expected) << c.key;
  // The number is read from the start of the text, so the unit in "12pt" is dropped.
  EXPECT_EQ(reader.ReadStringToInt("", "SOLEN_DATAVIEW", "SIZE", 5), 12);
  EXPECT_EQ(reader.ReadStringToInt("", "SOLEN_DATAVIEW", "NEG", 5), -7);
  EXPECT_EQ(reader.ReadStringToInt("", "SOLEN_DATAVIEW", "MISSING", 5), 5);
  // The path given here takes the place of the constructor's file, which would have given 12; a
  // file that does not exist gives the default.
  EXPECT_EQ(reader.ReadStringToInt(dir / "none.cnf", "SOLEN_DATAVIEW", "SIZE", 5), 5);
}

// Style 3 sets both bits, bold (weight 700) and italic; style 0 leaves the normal weight of 400.
// The angle is in tenths of a degree, so 900 is a quarter turn, and a negative height comes back
// with its sign.
TEST(Font, StyleBitsAndHeight) {
  Font f("Noto Sans CJK JP", 3, -19, 900);
  EXPECT_EQ(f.GetLOGFONT().lfWeight, 700);
  EXPECT_EQ(f.GetLOGFONT().lfItalic, 1);
  EXPECT_EQ(f.GetLOGFONT().lfEscapement, 900);
  EXPECT_EQ(f.GetSize(), -19);
  EXPECT_EQ(f.GetFontHeight(), -19);
  EXPECT_EQ(f.GetName(), "Noto Sans CJK JP");
  Font longFace(std::string(40, 'F'), 0, 10, 0);
  // A LOGFONT face name has 32 characters with its closing null, so a 40-letter name is cut to 31.
  EXPECT_EQ(longFace.GetName().size(), 31u);
  EXPECT_EQ(longFace.GetLOGFONT().lfWeight, 400);
}

TEST(getCSV, FieldsQuotesAndReplacement) {
  // Indexes start at 0 and count each comma, even one inside quotes, so the 7 at the end of this
  // line is field 4, not 3.
  const std::string line = "0,20240501,\"a,b\",7\n";
  struct Case {
    std::string line;
    int index;
    std::string expected;
  } cases[] = {
      {line, 0, "0"},
      {line, 1, "20240501"},
      {line, 2, "a,b"},           // the quoted field keeps its comma
      {line, 3, "b\""},           // ...which still counted as a separator
      {line, 5, ""},              // too few fields
      {"1,\"x\"y\",2", 1, "x\"y"},  // a quote followed by a letter stays
      {"1,\"open,2\n", 1, "open,2"},  // an unclosed quote ends at the line feed
      {"1,2,3\r\n", 2, "3"},      // CR LF ends the line
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(getCSV(c.line, c.index), c.expected) << c.line << " #" << c.index;
  // The replacement is made in the field after it is cut out: replacing first would give "5,1,2",
  // and field 1 would be just "1".
  EXPECT_EQ(getCSV("5,1.2", 1, ".", ","), "1,2");
  // A field is cut at 1279 characters and the rest is dropped.
  EXPECT_EQ(getCSV(std::string(2000, 'z'), 0).size(), 1279u);
}

TEST(getCSV, FromFilesAndDataTests) {
  TempDir dir;
  const std::string file = dir / "int.txt";
  WriteFile(file, "200\r\n20240501,20240507\r\n3,0\r\n3,20240501\r\n0,20240502\r\n");
  // Rows and fields both count from 0. A row past the end, a negative row and a missing file all
  // give an empty text.
  EXPECT_EQ(getCSVEx(file, 1, 1), "20240507");
  EXPECT_EQ(getCSVEx(file, 9, 0), "");
  EXPECT_EQ(getCSVEx(file, -1, 0), "");
  EXPECT_EQ(getCSVEx(dir / "missing.txt", 0, 0), "");
  // The result is a position counted from 1, which leaves 0 free to mean no data. A "0" counts as
  // data here: the third line begins with one and is still the last found.
  EXPECT_EQ(ExistData(file, 0), 3);  // third line after the two headings
  EXPECT_EQ(ExistData(dir / "missing.txt", 0), 0);
  EXPECT_EQ(ExistData(std::vector<std::string>{"", "", "7"}), 3);
  EXPECT_EQ(ExistData(std::vector<std::string>{}), 0);
  // Unlike ExistData, this one passes over entries of "0", so two zeros give 0 and the "1" in
  // second place gives 2.
  EXPECT_EQ(ExistExcludedData({"0", "0"}), 0);
  EXPECT_EQ(ExistExcludedData({"0", "1"}), 2);
}

TEST(FormatDate, PercentCodesUnderTheChartLocale) {
  EXPECT_EQ(FormatDate("20240501", "%Y/%m/%d", ""), "2024/05/01");
  // A text that is not a full eight-digit date comes back unchanged.
  EXPECT_EQ(FormatDate("202405", "%Y/%m/%d", ""), "202405");
  EXPECT_EQ(FormatDate("20240501", "%m/%d(%a)", "en_US.UTF-8"), "05/01(Wed)");
  EXPECT_EQ(FormatDate("20240501", "%m/%d(%a)", "ja_JP.UTF-8"), "05/01(水)");
  // Month 13 and day 32 make the whole date invalid, so it comes back as it was even though only
  // the year is asked for.
  EXPECT_EQ(FormatDate("20241332", "%Y", ""), "20241332");
}

// FormatDateEx takes a key and no path, so the tree with its config file must be in place before
// the call. An unknown key falls back to month/day/year.
TEST(FormatDate, FormatFromConfigKey) {
  vt::test::TempTree tree;
  tree.Write("conf/config.cnf", "[SYSTEM]\r\nDATEGRAPH_YMD=%d.%m.%Y\r\n");
  EXPECT_EQ(FormatDateEx("20240501", "DATEGRAPH_YMD", ""), "01.05.2024");
  EXPECT_EQ(FormatDateEx("20240501", "NO_SUCH_KEY", ""), "05/01/2024");
}

TEST(Numbers, DecimalsAndIntensity) {
  // With decimals the number is rounded, but with none it is cut: 12.9 gives 12, not 13. Text that
  // is no number counts as zero.
  EXPECT_EQ(getDecimalNumber("12.3456", 2), "12.35");
  EXPECT_EQ(getDecimalNumber("12.9", 0), "12");
  EXPECT_EQ(getDecimalNumber("abc", 1), "0.0");
  EXPECT_DOUBLE_EQ(Intensity2MetsDouble(4), 3.6);
  EXPECT_EQ(Intensity2MetsInt(9), 8);
  // -1 marks a value that has no counterpart on the other scale.
  EXPECT_EQ(Intensity2MetsInt(0), -1);
  EXPECT_EQ(MetsDouble2Intensity(5.2), 6);
  EXPECT_EQ(MetsInt2Intensity(1), -1);
}
