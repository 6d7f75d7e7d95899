/*
 * Checks how the short date pattern and separator of a locale become four program formats, and how
 * these reach the SYSTEM section of the config file. A fake locale feeds the conversion, and the
 * results are read back both from the output strings and from the config keys. Patterns that
 * cannot be split lead to month-first defaults plus a trace line, while a locale without date
 * formats leaves usable configured values in place. The last tests cover the machine's own locale
 * and the formatting of a date by a pattern.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "testsupport/core/WindowHelpersFixture.h"
#include "core/SysInfoCommon.h"
#include "profile/ProfileFile.h"

namespace {

// The callbacks capture this object's address and read its fields at the time of the call. A test
// can therefore change a field after installing the source, but a copy of the object would still
// answer from the original.
struct FixedLocale {
  std::string separator;
  std::string pattern;
  std::string formatlessName;  // "C": a locale with no date formats of its own
  bool separatorReadable = true;
  LocaleDateSource source{[this](std::string& s) {
                            s = separator;
                            return separatorReadable;
                          },
                          [this](std::string& p) {
                            p = pattern;
                            return true;
                          },
                          [this] { return formatlessName; }};
};

class LocaleDateFormatTest : public WindowHelpersTest {
 protected:
  // Passes the address of the fixture's own source, which has to stay in place until TearDown
  // removes it.
  void Use(const std::string& pattern, const std::string& separator) {
    locale.pattern = pattern;
    locale.separator = separator;
    SetLocaleDateSourceForTests(&locale.source);
  }
  void TearDown() override {
    SetLocaleDateSourceForTests(nullptr);
    WindowHelpersTest::TearDown();
  }
  // The fallback text tells a key that is absent from one that is present but empty.
  std::string Key(const char* key) const {
    return platform::ProfileGetString(GetConfigPath(), "SYSTEM", key, "<missing>");
  }
  // Takes the four formats in the order GetProgramDateFormat returns them: picker, screen,
  // year-month-day, then month-day with weekday.
  void ExpectKeys(const std::string& picker, const std::string& screen, const std::string& ymd,
                  const std::string& mda) const {
    EXPECT_EQ(Key("LOCALE_SHORTDATE"), picker);
    EXPECT_EQ(Key("DATESCREEN_YMD"), screen);
    EXPECT_EQ(Key("DATEGRAPH_YMD"), ymd);
    EXPECT_EQ(Key("DATEGRAPH_MDA"), mda);
  }
  void ExpectDefaultsWritten() const { ExpectKeys("MM/dd/yyyy", "MM\\/dd\\/yyyy", "%m/%d/%Y", "%m/%d(%a)"); }

  FixedLocale locale;
};

}  // namespace

// For "M/d/yyyy" the parts are widened to "MM/dd/yyyy", the screen form puts a backslash before
// the separator, and the graph form is "%m/%d/%Y". The last form drops the year, keeps the order
// of day and month and adds "(%a)". A separator of two characters gets one backslash, before its
// first character.
TEST_F(LocaleDateFormatTest, FormatsFollowTheLocalePatternAndAreWrittenToConfig) {
  struct Case {
    const char* pattern;
    const char* separator;
    const char* picker;
    const char* screen;
    const char* ymd;
    const char* mda;
  } cases[] = {
      {"yyyy/MM/dd", "/", "yyyy/MM/dd", "yyyy\\/MM\\/dd", "%Y/%m/%d", "%m/%d(%a)"},
      {"M/d/yyyy", "/", "MM/dd/yyyy", "MM\\/dd\\/yyyy", "%m/%d/%Y", "%m/%d(%a)"},
      {"dd/MM/yyyy", "/", "dd/MM/yyyy", "dd\\/MM\\/yyyy", "%d/%m/%Y", "%d/%m(%a)"},
      {"dd.MM.yyyy", ".", "dd.MM.yyyy", "dd\\.MM\\.yyyy", "%d.%m.%Y", "%d.%m(%a)"},
      // a two-digit year and one-digit fields still give the full forms
      {"yy-M-d", "-", "yyyy-MM-dd", "yyyy\\-MM\\-dd", "%Y-%m-%d", "%m-%d(%a)"},
      // a separator of more than one character
      {"yyyy. MM. dd", ". ", "yyyy. MM. dd", "yyyy\\. MM\\. dd", "%Y. %m. %d", "%m. %d(%a)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    Use(c.pattern, c.separator);
    std::string picker, screen, ymd, mda;
    EXPECT_EQ(GetProgramDateFormat(picker, screen, ymd, mda), kTrue);
    EXPECT_EQ(picker, c.picker);
    EXPECT_EQ(screen, c.screen);
    EXPECT_EQ(ymd, c.ymd);
    EXPECT_EQ(mda, c.mda);
    // The same source is read again, so the stored keys must equal the strings just returned.
    InitProgramDateFormat();
    ExpectKeys(c.picker, c.screen, c.ymd, c.mda);
  }
}

TEST_F(LocaleDateFormatTest, UnusablePatternsWriteTheDefaultsAndTraceWhy) {
  Use("yyyy-MM-dd", "/");  // the pattern does not use the separator setting
  InitProgramDateFormat();
  ExpectDefaultsWritten();
  EXPECT_TRUE(Traced("1", "GetProgramDateFormat", "DateSeparator Err"));

  // Spoils one key, so that finding the default again proves this run wrote it.
  SetConfig("SYSTEM", "LOCALE_SHORTDATE", "x");
  Use("dd/MM/gg", "/");  // fails on the third part: nothing half-built is kept
  InitProgramDateFormat();
  ExpectDefaultsWritten();
  EXPECT_TRUE(Traced("1", "GetSystemShortDateFormat", "Other than YMD LOCALE_SSHORTDATE:dd/MM/gg"));

  Use("yyyy/MM/dd", "/");
  // The pattern is usable here, so the failure comes from the separator alone. Both the reading
  // function and its caller leave a trace line.
  locale.separatorReadable = false;
  InitProgramDateFormat();
  ExpectDefaultsWritten();
  EXPECT_TRUE(Traced("1", "GetSystemLocaleDateInfo", "GetLocaleInfo LOCALE_SDATE Err"));
  EXPECT_TRUE(Traced("1", "GetProgramDateFormat", "GetSystemLocaleDateInfo Err"));
}

// The C locale's own short pattern ("d MMM yyyy") splits into three parts
// by its blank, which gave "16 12 2026": the configured formats stay.
TEST_F(LocaleDateFormatTest, ALocaleWithoutDateFormatsKeepsTheConfiguredOnesAndSaysSoOnce) {
  struct Case {
    const char* language;
    const char* picker;
    const char* screen;
    const char* ymd;
    const char* mda;
  } cases[] = {
      {"Japanese", "yyyy/MM/dd", "yyyy\\/MM\\/dd", "%Y/%m/%d", "%m/%d(%a)"},
      {"English", "MM/dd/yyyy", "MM\\/dd\\/yyyy", "%m/%d/%Y", "%m/%d(%a)"},
  };
  const std::string said = "Locale C has no short date format: the date formats of config.cnf are used";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Empties the log, so the single-message check below counts this pass alone.
    tree.Write("log/trace.log", "");
    SetConfig("SYSTEM", "LOCALE_SHORTDATE", c.picker);
    SetConfig("SYSTEM", "DATESCREEN_YMD", c.screen);
    SetConfig("SYSTEM", "DATEGRAPH_YMD", c.ymd);
    SetConfig("SYSTEM", "DATEGRAPH_MDA", c.mda);
    Use("d MMM yyyy", " ");
    locale.formatlessName = "C";
    InitProgramDateFormat();
    ExpectKeys(c.picker, c.screen, c.ymd, c.mda);
    EXPECT_TRUE(Traced("1", "InitProgramDateFormat", said)) << Log();
    EXPECT_EQ(Log().find("Other than YMD"), std::string::npos);
    // The first and the last find meet at one position just when the text occurs once.
    EXPECT_EQ(Log().find(said), Log().rfind(said)) << "said once";
  }

  // A blank key: the four defaults, and the trace says they were written.
  SetConfig("SYSTEM", "DATEGRAPH_MDA", "  ");
  // One key holding nothing but spaces is enough to give up the configured set, and the four keys
  // are then written together.
  InitProgramDateFormat();
  ExpectDefaultsWritten();
  EXPECT_TRUE(Traced("1", "InitProgramDateFormat",
                     "Locale C has no short date format: the default date formats are written to config.cnf"));

  // A real locale still decides.
  locale.formatlessName.clear();
  Use("yyyy/MM/dd", "/");
  InitProgramDateFormat();
  ExpectKeys("yyyy/MM/dd", "yyyy\\/MM\\/dd", "%Y/%m/%d", "%m/%d(%a)");
}

// Reads the machine's locale with no fake installed. The separator must occur in the pattern,
// since the conversion splits the pattern by it.
TEST_F(LocaleDateFormatTest, SystemLocaleGivesAPatternThatSplitsBySeparator) {
  std::string separator, pattern;
  ASSERT_EQ(GetSystemLocaleDateInfo(separator, pattern), kTrue);
  EXPECT_FALSE(separator.empty());
  EXPECT_NE(pattern.find(separator), std::string::npos);
}

TEST_F(LocaleDateFormatTest, ScreenFormatKeepsEscapedSeparatorsAndMapsPlainOnesToTheLocale) {
  Use("dd.MM.yyyy", ".");
  const QDate d(2024, 3, 5);
  // An escaped slash stays a slash even though the locale separates by a point. The plain slashes
  // further down turn into points.
  EXPECT_EQ(FormatDateByPattern(d, "yyyy\\/MM\\/dd"), "2024/03/05");
  EXPECT_EQ(FormatDateByPattern(d, "dd\\.MM\\.yyyy"), "05.03.2024");
  // Lower-case "mm" gives the month here, not minutes.
  EXPECT_EQ(FormatDateByPattern(d, "yyyy/mm/dd"), "2024.03.05");
  EXPECT_EQ(FormatDateByPattern(d, "M/d/yy"), "3.5.24");
  // 5 March 2024 is a Tuesday, which Qt numbers 2 because its week starts with Monday as 1.
  EXPECT_EQ(FormatDateByPattern(d, "MM\\/dd(ddd)"),
            "03/05(" + QLocale::system().dayName(2, QLocale::ShortFormat).toStdString() + ")");
}
