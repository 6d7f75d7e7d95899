// The text layer of every shipped help page (search, copy, pdftotext): it
// holds what the page shows, as its Markdown source says it, every number
// and word included.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <vector>

#include "ShellCommand.h"
#include "TempTree.h"

namespace {

namespace fs = std::filesystem;

struct HelpPage {
  fs::path source;  // helpdocs/lang/<code>/<name>.md
  fs::path pdf;     // its page in the staged tree
};

// Each language's pages, and the Japanese ones again as the default pages.
std::vector<HelpPage> ShippedPages() {
  std::vector<HelpPage> pages;
  for (const auto& lang : fs::directory_iterator(vt::test::SourceDir() / "helpdocs/lang"))
    for (const auto& md : fs::directory_iterator(lang.path())) {
      if (md.path().extension() != ".md") continue;
      const fs::path name = fs::path(md.path().stem()).replace_extension(".pdf");
      const std::string code = lang.path().filename().string();
      pages.push_back({md.path(), vt::test::StageDir() / "help/lang" / code / name});
      if (code == "ja") pages.push_back({md.path(), vt::test::StageDir() / "help" / name});
    }
  return pages;
}

// Compatibility-normalised, as viewers search. The shared CJK face gives an
// ideograph and its radical sign one glyph (日 and ⽇), and the writer names
// that glyph by the radical; the two read the same after this.
QString Normalised(const std::string& text) {
  return QString::fromUtf8(text).normalized(QString::NormalizationForm_KC);
}

// The text the Markdown shows: link targets are not on the page, and an
// ordered list counts on from its first item's number whatever the later
// items say. The list goes on over blank and indented lines.
QString Shown(const std::string& markdown) {
  const QString text = Normalised(markdown).remove(QRegularExpression(R"(\]\([^)]*\))"));
  const QRegularExpression item(R"(^(\s*)(\d+)([.)]\s))");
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
  }
  return lines.join('\n');
}

std::vector<std::string> Numbers(const QString& text) {
  std::vector<std::string> numbers;
  auto it = QRegularExpression(R"(\d+(?:[.,:/]\d+)*)").globalMatch(text);
  while (it.hasNext()) numbers.push_back(it.next().captured().toStdString());
  return numbers;
}

// Letters and digits in their order, whatever the line breaks, markup and
// punctuation between them.
QString Readable(const QString& text) {
  QString kept;
  for (QChar c : text)
    if (c.isLetterOrNumber()) kept += c;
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

TEST(HelpPages, TextLayerHoldsEveryNumberAndWordOfTheSource) {
  const std::vector<HelpPage> pages = ShippedPages();
  ASSERT_GE(pages.size(), 6u) << "two pages in each language, and the default ones";
  for (const HelpPage& page : pages) {
    SCOPED_TRACE(page.pdf.string());
    const auto extracted = vt::test::RunShellCommand("pdftotext -enc UTF-8 " + vt::test::ShellQuoted(page.pdf.string()) +
                                                     " - 2>&1");
    ASSERT_EQ(extracted.status, 0) << extracted.output;
    const QString source = Shown(vt::test::ReadFile(page.source));
    const QString text = Normalised(extracted.output);
    EXPECT_EQ(Numbers(text), Numbers(source));
    EXPECT_TRUE(Readable(text) == Readable(source)) << FirstDifference(Readable(source), Readable(text));
  }
}
