// Every picture the resource INI names for the main window and its small
// windows is shipped in the staged tree, readable, and, where it has words
// on it, in both languages; the user's guide in both languages.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <regex>

#include "TempTree.h"

namespace fs = std::filesystem;

TEST(ShippedMainWindowPicturesTest, EveryNamedPictureIsThereInEachEdition) {
  std::ifstream ini(vt::test::SourceDir() / "data/conf/resource.ini");
  const std::regex entry(R"(^(IMAGE_\w+|FORM_ICON)=(picture\\.+\.png)\s*$)");
  const std::set<std::string> sections = {"[VB_COMMON]", "[USERSELECTION]", "[SPLASH]", "[VERSION]"};
  const fs::path app = vt::test::StageDir() / "app";
  std::string section, line;
  int pictures = 0, worded = 0;
  while (std::getline(ini, line)) {
    if (!line.empty() && line[0] == '[') section = line;
    std::smatch m;
    if (!sections.count(section) || !std::regex_match(line, m, entry)) continue;
    std::string relative = m[2];
    std::replace(relative.begin(), relative.end(), '\\', '/');
    SCOPED_TRACE(section + " " + m[1].str() + " " + relative);
    EXPECT_FALSE(QImage(QString::fromStdString((app / relative).string())).isNull());
    ++pictures;
    const fs::path ja = app / "lang/ja" / relative, en = app / "lang/en" / relative;
    if (fs::exists(ja)) {
      ++worded;
      EXPECT_FALSE(QImage(QString::fromStdString(en.string())).isNull()) << "no English edition";
      EXPECT_EQ(vt::test::ReadFile(ja), vt::test::ReadFile(app / relative)) << "the default is the Japanese edition";
    }
  }
  EXPECT_GE(pictures, 130);
  EXPECT_GT(worded, 50);
  for (const char* guide : {"help/Vantrel.pdf", "help/lang/ja/Vantrel.pdf", "help/lang/en/Vantrel.pdf"})
    EXPECT_EQ(vt::test::ReadFile(vt::test::StageDir() / guide).rfind("%PDF-", 0), 0u) << guide;
}
