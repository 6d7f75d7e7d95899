// The text layer of every shipped help page (search, copy, pdftotext): it
// holds what the page shows, as its Markdown source says it: every
// character, each as itself (an ideograph, not the radical sign drawn alike).
// And its document title, which a PDF viewer shows in its title bar, in the
// page's own language.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <vector>

#include "ShellCommand.h"
#include "TempTree.h"
#include "profile/ProfileFile.h"

namespace {

namespace fs = std::filesystem;

struct HelpPage {
  fs::path source;  // helpdocs/lang/<code>/<name>.md
  fs::path pdf;     // its page in the staged tree
  std::string code;
};

// Each language's pages, and the Japanese ones again as the default pages.
std::vector<HelpPage> ShippedPages() {
  std::vector<HelpPage> pages;
  for (const auto& lang : fs::directory_iterator(vt::test::SourceDir() / "helpdocs/lang"))
    for (const auto& md : fs::directory_iterator(lang.path())) {
      if (md.path().extension() != ".md") continue;
      const fs::path name = fs::path(md.path().stem()).replace_extension(".pdf");
      const std::string code = lang.path().filename().string();
      pages.push_back({md.path(), vt::test::StageDir() / "help/lang" / code / name, code});
      if (code == "ja") pages.push_back({md.path(), vt::test::StageDir() / "help" / name, code});
    }
  return pages;
}

// The text the Markdown shows: a link shows its words, not its target; an
// ordered list counts on from its first item's number whatever the later
// items say (the list goes on over blank and indented lines); heading and
// bullet marks, a table's cell bars and its delimiter row, emphasis and code
// marks are not text on the page.
QString Shown(const std::string& markdown) {
  const QString text = QString::fromUtf8(markdown).replace(QRegularExpression(R"(\[([^\]]*)\]\([^)]*\))"), "\\1");
  const QRegularExpression item(R"(^(\s*)(\d+)([.)]\s))");
  const QRegularExpression mark(R"(^\s*(#+|[-*+])\s)");
  const QRegularExpression tableDelimiter(R"(^\s*\|[\s:|-]*\|\s*$)");
  QStringList lines = text.split('\n');
  int next = -1;  // the number the list's next item shows; -1 outside a list
  for (QString& line : lines) {
    const auto m = item.match(line);
    if (m.hasMatch()) {
      if (next < 0) next = m.captured(2).toInt();
      line.replace(m.capturedStart(2), m.capturedLength(2), QString::number(next++));
    } else if (!line.trimmed().isEmpty() && !line.front().isSpace()) {
      next = -1;
    }
    line.remove(mark);
    if (line.trimmed().startsWith('|')) line = tableDelimiter.match(line).hasMatch() ? QString() : line.remove('|');
  }
  return lines.join('\n').remove(QStringLiteral("**")).remove('`');
}

std::vector<std::string> Numbers(const QString& text) {
  std::vector<std::string> numbers;
  auto it = QRegularExpression(R"(\d+(?:[.,:/]\d+)*)").globalMatch(text);
  while (it.hasNext()) numbers.push_back(it.next().captured().toStdString());
  return numbers;
}

// Every character in its order, whatever the line breaks between them.
QString Printed(const QString& text) {
  QString kept;
  for (QChar c : text)
    if (!c.isSpace()) kept += c;
  return kept;
}

// Where two texts part, with a little of each from there.
std::string FirstDifference(const QString& expected, const QString& actual) {
  qsizetype at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const qsizetype from = std::max<qsizetype>(0, at - 20);
  return "source: ..." + expected.mid(from, 50).toStdString() + "\npdf:    ..." + actual.mid(from, 50).toStdString();
}

}  // namespace

TEST(HelpPages, TextLayerHoldsEveryCharacterOfTheSourceInOrder) {
  const std::vector<HelpPage> pages = ShippedPages();
  ASSERT_GE(pages.size(), 6u) << "two pages in each language, and the default ones";
  for (const HelpPage& page : pages) {
    SCOPED_TRACE(page.pdf.string());
    const auto extracted = vt::test::RunShellCommand("pdftotext -enc UTF-8 " + vt::test::ShellQuoted(page.pdf.string()) +
                                                     " - 2>&1");
    ASSERT_EQ(extracted.status, 0) << extracted.output;
    const QString source = Shown(vt::test::ReadFile(page.source));
    const QString text = QString::fromUtf8(extracted.output);
    EXPECT_EQ(Numbers(text), Numbers(source));
    EXPECT_TRUE(Printed(text) == Printed(source)) << FirstDifference(Printed(source), Printed(text));
  }
}

// The title is the page's title in its language's resource INI, and it is
// written in that language: a Japanese page's title has Japanese words, an
// English page's title none.
TEST(HelpPages, EachPageIsTitledInItsOwnLanguage) {
  const std::map<std::string, fs::path> resources = {
      {"ja", vt::test::SourceDir() / "data/conf/resource.ini"},
      {"en", vt::test::SourceDir() / "data/app/lang/en/resource.ini"}};
  const QRegularExpression japanese(QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
  for (const HelpPage& page : ShippedPages()) {
    SCOPED_TRACE(page.pdf.string());
    const auto info = vt::test::RunShellCommand("pdfinfo -enc UTF-8 " + vt::test::ShellQuoted(page.pdf.string()) +
                                                " 2>&1");
    ASSERT_EQ(info.status, 0) << info.output;
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.output));
    ASSERT_TRUE(title.hasMatch()) << info.output;
    const std::string expected = platform::ProfileGetString(resources.at(page.code).string(), "HELP",
                                                            "TITLE_" + page.source.stem().string(), "", 1024);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(title.captured(1).toStdString(), expected);
    EXPECT_EQ(title.captured(1).contains(japanese), page.code == "ja");
  }
}
