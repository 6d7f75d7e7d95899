// Each language ships one complete set of the files its windows and charts
// read (app/lang/<code>/, help/lang/<code>/); choosing the installation's
// language (scripts/run.d/20-message-language.sh, run by scripts/run after
// scripts/install) puts every file of that set where the program reads it,
// and switching later switches all of them together.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "ShellCommand.h"
#include "TempTree.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVIniAccess.h"

namespace fs = std::filesystem;
using vt::test::ReadFile;
using vt::test::WriteFile;

namespace {

std::string Quoted(const fs::path& p) { return vt::test::ShellQuoted(p.string()); }

// An installation made by scripts/install from the staged tree.
class InstalledTree {
 public:
  InstalledTree() : home_(dir_.Path() / "vantrel") {
    const auto r = vt::test::RunShellCommand("VANTREL_HOME=" + Quoted(home_) + " bash " +
                                             Quoted(vt::test::SourceDir() / "scripts/install") + " " +
                                             Quoted(vt::test::StageDir()) + " 2>&1");
    installed_ = r.status == 0;
    EXPECT_TRUE(installed_) << r.output;
  }
  const fs::path& Home() const { return home_; }
  fs::path Config() const { return home_ / "conf/config.cnf"; }

  // Sets SYSTEM/LANG and runs the language step as scripts/run does; what
  // the step said.
  std::string Choose(const char* lang) const {
    WriteFile(Config(), std::regex_replace(ReadFile(Config()), std::regex("\nLANG=[^\r\n]*"), std::string("\nLANG=") + lang));
    const auto r = vt::test::RunShellCommand(
        "bash " + Quoted(vt::test::SourceDir() / "scripts/run.d/20-message-language.sh") + " " + Quoted(home_) + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    return r.output;
  }
  std::string Key(const std::string& file, const char* section, const char* key) const {
    return GetIniString(file, section, key);
  }

 private:
  vt::test::TempDir dir_;
  fs::path home_;
  bool installed_ = false;
};

// Every file of the set of `code` (relative paths), and where the program
// reads each.
std::vector<std::pair<fs::path, fs::path>> InstalledPlaces(const fs::path& home, const std::string& code) {
  const fs::path set = home / "app/lang" / code;
  std::vector<std::pair<fs::path, fs::path>> places = {
      {set / "ZOLT.res", home / "app/ZOLT.res"},
      {set / "menu.res", home / "app/menu.res"},
      {set / "graph.resmc", home / "app/graph.resmc"},
      {set / "graph.cnf", home / "conf/graph.cnf"},
      {set / "graph.cnf", home / "app/defaults/graph.cnf"},
      {set / "resource.ini", home / "conf/resource.ini"},
      {set / "resource.ini", home / "app/defaults/resource.ini"},
  };
  for (const auto& e : fs::recursive_directory_iterator(set / "picture"))
    if (e.is_regular_file()) places.push_back({e.path(), home / "app/picture" / fs::relative(e.path(), set / "picture")});
  for (const auto& e : fs::directory_iterator(home / "help/lang" / code))
    places.push_back({e.path(), home / "help" / e.path().filename()});
  return places;
}

void ExpectSetInstalled(const InstalledTree& tree, const std::string& code) {
  SCOPED_TRACE("language set " + code);
  for (const auto& [shipped, read] : InstalledPlaces(tree.Home(), code))
    EXPECT_EQ(ReadFile(read), ReadFile(shipped)) << read << " is not " << shipped;
  // The charts' own language setting, and the date formats of config.cnf.
  EXPECT_EQ(tree.Key((tree.Home() / "conf/graph.cnf").string(), "COMMON", "LANG"), code == "ja" ? "0" : "1");
  const std::string language = (tree.Home() / "app/lang" / code / "language.cnf").string();
  for (const char* key : {"LOCALE_SHORTDATE", "DATESCREEN_YMD", "DATEGRAPH_YMD", "DATEGRAPH_MDA"})
    EXPECT_EQ(tree.Key(tree.Config().string(), "SYSTEM", key), tree.Key(language, "SYSTEM", key)) << key;
}

std::set<fs::path> Names(const fs::path& dir) {
  std::set<fs::path> names;
  for (const auto& e : fs::recursive_directory_iterator(dir)) names.insert(fs::relative(e.path(), dir));
  return names;
}

}  // namespace

TEST(LanguageSet, EveryLanguageShipsTheSameCompleteSetOfFiles) {
  const fs::path stage = vt::test::StageDir();
  for (const fs::path& dir : {stage / "app/lang", stage / "help/lang"}) {
    SCOPED_TRACE(dir);
    EXPECT_EQ(Names(dir / "ja"), Names(dir / "en"));
  }
  for (const char* name :
       {"ZOLT.res", "menu.res", "graph.resmc", "graph.cnf", "resource.ini", "language.cnf", "picture"})
    EXPECT_TRUE(fs::exists(stage / "app/lang/ja" / name)) << name;
  for (const char* name : {"Vantrel.pdf", "ERROR_DB.pdf"}) EXPECT_TRUE(fs::exists(stage / "help/lang/ja" / name)) << name;
  EXPECT_NE(ReadFile(stage / "app/lang/ja/graph.cnf"), ReadFile(stage / "app/lang/en/graph.cnf"));
  EXPECT_NE(ReadFile(stage / "app/lang/ja/ZOLT.res"), ReadFile(stage / "app/lang/en/ZOLT.res"));
  EXPECT_NE(ReadFile(stage / "app/lang/ja/graph.resmc"), ReadFile(stage / "app/lang/en/graph.resmc"));
}

TEST(LanguageSet, SwitchingJapaneseEnglishJapaneseInstallsEveryFileOfTheChosenLanguage) {
  InstalledTree tree;
  tree.Choose("0");
  ExpectSetInstalled(tree, "ja");
  tree.Choose("1");
  ExpectSetInstalled(tree, "en");
  tree.Choose("0");
  ExpectSetInstalled(tree, "ja");
  // Running the step again without a switch changes nothing.
  const std::string before = ReadFile(tree.Config());
  tree.Choose("0");
  EXPECT_EQ(ReadFile(tree.Config()), before);
  ExpectSetInstalled(tree, "ja");
}

TEST(LanguageSet, TheUsersChangedSettingsComeBackWithTheirLanguage) {
  InstalledTree tree;
  tree.Choose("1");
  const fs::path graph = tree.Home() / "conf/graph.cnf";
  const std::string mine = ReadFile(graph) + "\n; my English chart colours\n";
  WriteFile(graph, mine);
  WriteIniString(tree.Config().string(), "SYSTEM", "DATEGRAPH_YMD", "%Y-%m-%d");  // the user's own format

  const std::string said = tree.Choose("0");
  EXPECT_NE(said.find("conf/lang/en/graph.cnf"), std::string::npos) << said;
  EXPECT_EQ(ReadFile(graph), ReadFile(tree.Home() / "app/lang/ja/graph.cnf"));
  EXPECT_EQ(tree.Key(tree.Config().string(), "SYSTEM", "DATEGRAPH_YMD"), "%Y-%m-%d");
  EXPECT_EQ(tree.Key(tree.Config().string(), "SYSTEM", "LOCALE_SHORTDATE"), "yyyy/MM/dd");

  tree.Choose("1");
  EXPECT_EQ(ReadFile(graph), mine);
  EXPECT_EQ(ReadFile(tree.Home() / "app/defaults/graph.cnf"), ReadFile(tree.Home() / "app/lang/en/graph.cnf"));

  // Installing the same build again keeps the English set and the change.
  const auto again = vt::test::RunShellCommand("VANTREL_HOME=" + Quoted(tree.Home()) + " bash " +
                                               Quoted(vt::test::SourceDir() / "scripts/install") + " " +
                                               Quoted(vt::test::StageDir()) + " 2>&1");
  ASSERT_EQ(again.status, 0) << again.output;
  tree.Choose("1");
  EXPECT_EQ(ReadFile(graph), mine);
  EXPECT_EQ(ReadFile(tree.Home() / "app/ZOLT.res"), ReadFile(tree.Home() / "app/lang/en/ZOLT.res"));
}

// An installation that was English before the chart settings followed the
// language: its conf/graph.cnf is the shipped Japanese one.
TEST(LanguageSet, AnEarlierEnglishInstallationGetsTheEnglishCharts) {
  InstalledTree tree;
  fs::remove_all(tree.Home() / "conf/lang");
  WriteFile(tree.Home() / "conf/graph.cnf", ReadFile(tree.Home() / "app/lang/ja/graph.cnf"));
  tree.Choose("1");
  ExpectSetInstalled(tree, "en");
}

// SYSTEM/LANG in each spelling the settings reader takes: the program and
// the set-up's language step (scripts/run.d/edition.bash) name the same
// language for every one. Only the number 1 is English.
TEST(LanguageSet, TheProgramAndTheSetUpReadEverySpellingOfTheLanguageAlike) {
  struct Spelling {
    const char* config;  // nullptr: no config.cnf at all
    const char* code;
  };
  const Spelling spellings[] = {
      {"[SYSTEM]\nLANG=1\n", "en"},
      {"[SYSTEM]\nLANG=\"1\"\n", "en"},
      {"[SYSTEM]\nLANG='1'\n", "en"},
      {"[SYSTEM]\nLANG = 1 \n", "en"},
      {"[SYSTEM]\r\n  lang\t=\t\"1\"\t\r\n", "en"},
      {"[ system ]\nLANG=1\n", "en"},
      {"[SYSTEM]\nLANG=01\n", "en"},
      {"[SYSTEM]\nLANG=+1\n", "en"},
      {"[SYSTEM]\nLANG=1 ; English\n", "en"},
      {"[SYSTEM]\nLANG=1.0\n", "en"},
      {"[SYSTEM]\nLANG=1\nLANG=0\n", "en"},  // the first of two
      {"[SYSTEM]\nDB_NAME=x\n[OTHER]\nLANG=0\n[SYSTEM]\nLANG=1\n", "en"},
      {"[SYSTEM]\nLANG=0\n", "ja"},
      {"[SYSTEM]\nLANG=2\n", "ja"},
      {"[SYSTEM]\nLANG=11\n", "ja"},
      {"[SYSTEM]\nLANG=-1\n", "ja"},
      {"[SYSTEM]\nLANG=\" 1\"\n", "ja"},  // blanks inside the quotes are the value's own
      {"[SYSTEM]\nLANG=\"1\n", "ja"},     // one quote is part of the value
      {"[SYSTEM]\nLANG=English\n", "ja"},
      {"[SYSTEM]\nLANG=\n", "ja"},
      {"[SYSTEM]\n;LANG=1\n", "ja"},
      {"[OTHER]\nLANG=1\n", "ja"},
      {"[SYSTEM]\nLANG1=1\n", "ja"},
      {nullptr, "ja"},
  };
  vt::test::TempDir dir;
  fs::create_directories(dir.Path() / "app");
  fs::create_directories(dir.Path() / "conf");
  fs::copy_file(vt::test::StageDir() / "app/language-code", dir.Path() / "app/language-code");
  const fs::path config = dir.Path() / "conf/config.cnf";
  for (const Spelling& s : spellings) {
    SCOPED_TRACE(s.config ? s.config : "(no config.cnf)");
    fs::remove(config);
    if (s.config) WriteFile(config, s.config);
    SetConfigPath(config.string());
    EXPECT_EQ(LanguageSetCode(Ini_GetLang()), s.code) << "the program";
    const std::string edition = ". " + Quoted(vt::test::SourceDir() / "scripts/run.d/edition.bash");
    const auto setUp = vt::test::RunShellCommand(
        "bash -c " + vt::test::ShellQuoted(edition + " && edition_code " + Quoted(dir.Path())) + " 2>&1");
    EXPECT_EQ(setUp.status, 0) << setUp.output;
    EXPECT_EQ(setUp.output, std::string(s.code) + "\n") << "the set-up";
  }
}

// A quoted 1 gives the English installation, and the program runs in English.
TEST(LanguageSet, AQuotedOneInstallsAndRunsTheEnglishEdition) {
  InstalledTree tree;
  tree.Choose("\"1\"");
  ExpectSetInstalled(tree, "en");
  SetConfigPath(tree.Config().string());
  EXPECT_EQ(Ini_GetLang(), "1");
}
