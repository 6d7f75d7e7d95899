// Printing through the real front-end library onto a real CUPS queue whose
// jobs cups-pdf writes as PDF files (set up by tests/support/cups-pdf-queue.sh).
#include <gtest/gtest.h>

#include <vector>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "CReport.h"
#include "MarluneFixture.h"
#include "PrintQueue.h"
#include "ShellCommand.h"
#include "gdi/Gdi.h"
#include "print/Printers.h"

const char* const kFixtureGraphConf = "data/conf/graph_en.cnf";

namespace {

namespace fs = std::filesystem;
constexpr int kA4 = 9;
constexpr int kLetter = 1;

using vt::test::Queue;
using vt::test::PdfsNow;
using vt::test::WaitForNewPdf;

#define REQUIRE_PRINT_QUEUE()                                                                             \
  do {                                                                                                    \
    ASSERT_TRUE(Queue().found) << "no print-queue.env: run the PrintQueueSetup test (ctest -R Print)";   \
    if (!Queue().skip.empty()) GTEST_SKIP() << "CUPS cannot run here: " << Queue().skip;                 \
    ASSERT_FALSE(Queue().name.empty());                                                                   \
  } while (0)

std::string Shell(const std::string& command) { return vt::test::RunShellCommand(command).output; }

struct PdfFacts {
  int pages = 0;
  double width = 0, height = 0;  // points, of the sheet as a reader shows it (its page rotation applied)
  std::string text;
  std::string words;  // pdftotext's word boxes
  // A word printed along the sheet's long side: the page was printed
  // landscape (the printer turns it onto the sheet). pdftotext gives the
  // word boxes as the sheet is shown, so they are weighed against the shown
  // sheet: the print service may turn the sheet by its page rotation rather
  // than turn the page's contents on it.
  bool RunsAlongLongSide(const std::string& word) const {
    std::smatch m;
    const std::regex box("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">" + word + "<");
    if (!std::regex_search(words, m, box)) return false;
    const double w = std::stod(m[3]) - std::stod(m[1]), h = std::stod(m[4]) - std::stod(m[2]);
    return (h > w) == (height > width);
  }
  // The words printed over the first word `word`: those whose boxes meet its box.
  std::vector<std::string> WordsOver(const std::string& word) const {
    struct Box {
      std::string text;
      double left, top, right, bottom;
    };
    std::vector<Box> boxes;
    const std::regex box("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<");
    for (auto it = std::sregex_iterator(words.begin(), words.end(), box); it != std::sregex_iterator(); ++it)
      boxes.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    const auto self = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.text == word; });
    if (self == boxes.end()) return {"(" + word + " not printed)"};
    std::vector<std::string> over;
    for (auto b = boxes.begin(); b != boxes.end(); ++b)
      if (b != self && b->left < self->right && self->left < b->right && b->top < self->bottom && self->top < b->bottom)
        over.push_back(b->text);
    return over;
  }
};

PdfFacts Inspect(const fs::path& pdf) {
  PdfFacts f;
  const std::string info = Shell("pdfinfo " + vt::test::ShellQuoted(pdf.string()) + " 2>&1");
  std::smatch m;
  if (std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) f.pages = std::stoi(m[1]);
  if (std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
    f.width = std::stod(m[1]);
    f.height = std::stod(m[2]);
  }
  if (std::regex_search(info, m, std::regex(R"(Page rot:\s+(\d+))")) && std::stoi(m[1]) % 180 == 90)
    std::swap(f.width, f.height);
  f.text = Shell("pdftotext -layout " + vt::test::ShellQuoted(pdf.string()) + " - 2>&1");
  f.words = Shell("pdftotext -bbox " + vt::test::ShellQuoted(pdf.string()) + " - 2>&1");
  return f;
}

// The header file as the program writes it, with a name holding a comma and
// "%s" and an empty middle name.
std::string WriteHeaderFile() {
  Tree().Write("temp/HED1A.tmp",
               "\"Hana, Jr %s\",,Kobayashi,Hana,Walkers\r\nLikes hills\r\n45,Female,158 cm,52.5 kg\r\n"
               "20240513,20240519,6, 1\r\n8000,1800,30,4,7\r\n\"First Date, 50 Step and under/day\"\r\n"
               "Harbour Clinic\r\n");
  return (Tree().Root() / "temp/HED1A.tmp").string();
}

std::string WriteInterfaceFile(const std::string& name, const std::string& text) {
  Tree().Write("temp/" + name, text);
  return (Tree().Root() / "temp" / name).string();
}

// The numbers a steps page shows of its interface file: each day's date
// (month/day, as config.cnf's DATEGRAPH_MDA writes it), each measured day's
// steps and the period's average steps.
std::vector<std::string> StepsPageNumbers(const std::string& interfaceFile) {
  std::vector<std::string> numbers;
  std::ifstream in(interfaceFile);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
    if (n == 3 && fields.size() > 1) numbers.push_back(fields[1]);
    if (n < 4 || fields.size() < 6) continue;
    numbers.push_back(fields[1].substr(4, 2) + "/" + fields[1].substr(6, 2));
    if (fields[0] == "0") numbers.push_back(fields[5]);
  }
  return numbers;
}

// Today as the header prints it (config.cnf's DATEGRAPH_YMD).
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y/%m/%d", &local);
  return text;
}

}  // namespace

TEST(PrintEntryPoints, AnswerTheirCodesBeforeAnyPage) {
  REQUIRE_PRINT_QUEUE();
  const std::string header = WriteHeaderFile();
  const std::string typeAndRange = "200\r\n20240401,20240407,4,7,15000,500,100,2000,10000\r\n";
  // "No data" (1140) only when nothing follows the two heading lines, or
  // when line 3 and every line after it hold 3 in field 0.
  const std::string twoLines = WriteInterfaceFile("twolines.txt", typeAndRange);
  const std::string allThree = WriteInterfaceFile(
      "allthree.txt", typeAndRange + "3,0,0,0,0,0\r\n3,20240401,20240401\r\n3,20240402,20240402\r\n");
  const struct {
    const char* what;
    std::string printer, interfaceFile;
    int code;
  } cases[] = {
      {"empty printer name, before reading any file", "", "/nonexistent/interface.txt", 110},
      {"unknown printer", "NoSuchVantrelPrinter", Golden("type200.txt"), 110},
      {"unreadable interface file", Queue().name, "/nonexistent/interface.txt", 210},
      {"the two heading lines only", Queue().name, twoLines, 1140},
      {"line 3 and every day line say no data", Queue().name, allThree, 1140},
  };
  const auto before = PdfsNow();
  for (const auto& c : cases)
    EXPECT_EQ(Front().print(header.c_str(), c.interfaceFile.c_str(), c.printer.c_str(), kA4), c.code) << c.what;
  EXPECT_EQ(Shell("lpstat -o " + Queue().name), "") << "no job may reach the queue";
  EXPECT_EQ(PdfsNow(), before);
  EXPECT_NE(ChartLog().find("CODE = [1140]"), std::string::npos);
}

// A file passes the data test whenever field 0 of its line 3 is not 3: a
// user never measured, days without data and the body-mass-index type print
// their page with the header block.
TEST(PrintedPage, ChartsWithoutDataPrintTheirHeader) {
  REQUIRE_PRINT_QUEUE();
  const std::string typeAndRange = "200\r\n20240401,20240407,4,7,15000,500,100,2000,10000\r\n";
  std::string neverMeasured = typeAndRange + "0,0,0,0,0,0\r\n";
  for (int day = 1; day <= 7; ++day)
    neverMeasured += "4,2024040" + std::to_string(day) + ",2024040" + std::to_string(day) + "\r\n";
  const struct {
    const char* what;
    std::string interfaceFile;
    bool chartTitle;  // the steps chart's title below the header
  } cases[] = {
      {"a user never measured", WriteInterfaceFile("never.txt", neverMeasured), true},
      {"every day without data, averages line 0", Golden("steps_no_data.txt"), true},
      {"body-mass index (no chart on the page)",
       WriteInterfaceFile("bmi701.txt", "701\r\n20240401,20240407\r\n0,0,0,0,0,0\r\n"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = PdfsNow();
    ASSERT_EQ(Front().print(WriteHeaderFile().c_str(), c.interfaceFile.c_str(), Queue().name.c_str(), kA4), 0);
    const fs::path pdf = WaitForNewPdf(before);
    ASSERT_FALSE(pdf.empty()) << "cups-pdf wrote no file into " << Queue().out;
    const PdfFacts f = Inspect(pdf);
    EXPECT_EQ(f.pages, 1);
    for (const char* text : {"Name", "Hana, Jr %s Kobayashi", "Age", "45 years", "Printed"})
      EXPECT_NE(f.text.find(text), std::string::npos) << "missing \"" << text << "\" in:\n" << f.text;
    EXPECT_EQ(f.text.find("Steps") != std::string::npos, c.chartTitle) << f.text;
    if (!std::getenv("VT_KEEP_TEMP")) fs::remove(pdf);
  }
}

TEST(PrinterCatalog, ListsTheQueueWithItsPapers) {
  REQUIRE_PRINT_QUEUE();
  const std::vector<std::string> names = print::PrinterNames();
  EXPECT_NE(std::find(names.begin(), names.end(), Queue().name), names.end());
  EXPECT_TRUE(print::PrinterExists(Queue().name));
  EXPECT_FALSE(print::PrinterExists("NoSuchVantrelPrinter"));
  std::map<int, std::string> papers;
  for (const print::Paper& p : print::PrinterPapers(Queue().name)) papers[p.code] = p.name;
  EXPECT_EQ(papers.count(kA4), 1u);
  EXPECT_EQ(papers.count(kLetter), 1u);
  EXPECT_TRUE(print::PrinterPapers("NoSuchVantrelPrinter").empty());
}

// A queue that does not take jobs: the print fails instead of vanishing.
TEST(PrintEntryPoints, RefusedJobIsAFailure) {
  REQUIRE_PRINT_QUEUE();
  struct Rejecting {
    bool ok = vt::test::RunShellCommand("cupsreject " + Queue().name + " 2>/dev/null").status == 0;
    ~Rejecting() { vt::test::RunShellCommand("cupsaccept " + Queue().name); }
  } rejecting;
  if (!rejecting.ok) GTEST_SKIP() << "this user may not stop the queue taking jobs";
  EXPECT_EQ(Front().print(WriteHeaderFile().c_str(), Golden("type200.txt").c_str(), Queue().name.c_str(), kA4),
            110);
  TestWindow window(100, 80);
  EXPECT_EQ(Front().hardCopy(window.Handle(), Queue().name.c_str(), kA4), 110);
  EXPECT_NE(ChartLog().find("DrawError--Code[110] GraphType[200]"), std::string::npos);
}

// The report page opens the queue with the orientation and paper asked for:
// its page is the printable area of that sheet at 300 dpi.
TEST(PrinterPage, OrientationAndPaperOfTheReport) {
  REQUIRE_PRINT_QUEUE();
  const struct {
    int orientation, paper;
    bool landscape;
    int longSide;  // whole sheet, pixels
  } cases[] = {{90, kA4, true, 3508}, {0, kA4, false, 3508}, {180, kA4, false, 3508}, {90, kLetter, true, 3300}};
  for (const auto& c : cases) {
    CReport report(Queue().name.c_str(), c.paper, c.orientation, "", nullptr, nullptr, nullptr, "", "", "");
    ASSERT_NE(report.GetHDC(), nullptr);
    const CRect page = report.PageRect();
    EXPECT_EQ(page.Width() > page.Height(), c.landscape) << c.orientation;
    EXPECT_LE(std::max(page.Width(), page.Height()), c.longSide) << c.orientation;
    EXPECT_GT(std::max(page.Width(), page.Height()), c.longSide * 9 / 10) << c.orientation;
    EXPECT_EQ(gdi::GetDeviceCaps(report.GetHDC(), gdi::LOGPIXELSY), 300);
  }
}

TEST(PrintEntryPoints, HardCopyNeedsAPrinter) {
  TestWindow window(300, 200);
  EXPECT_EQ(Front().hardCopy(window.Handle(), "", kA4), 110);
  EXPECT_EQ(Front().hardCopy(window.Handle(), "NoSuchVantrelPrinter", kA4), 110);
}

// One landscape page of the chosen paper with the header block's texts, in
// the shipped face; every number on it is in its text, as search and copy
// find it.
TEST(PrintedPage, A4LandscapeWithTheHeaderTexts) {
  REQUIRE_PRINT_QUEUE();
  const std::string printedOn = Today();
  const auto before = PdfsNow();
  ASSERT_EQ(Front().print(WriteHeaderFile().c_str(), Golden("type200.txt").c_str(), Queue().name.c_str(), kA4), 0);
  const fs::path pdf = WaitForNewPdf(before);
  ASSERT_FALSE(pdf.empty()) << "cups-pdf wrote no file into " << Queue().out;
  const PdfFacts f = Inspect(pdf);
  EXPECT_EQ(f.pages, 1);
  EXPECT_NEAR(std::max(f.width, f.height), 841.9, 1.5);  // A4: 297 x 210 mm
  EXPECT_NEAR(std::min(f.width, f.height), 595.3, 1.5);
  EXPECT_TRUE(f.RunsAlongLongSide("Kobayashi")) << f.words;
  for (const char* text : {"Name", "Hana, Jr %s Kobayashi", "Age", "45 years", "Sex", "Female", "Height",
                           "158 cm", "Weight", "52.5 kg", "Printed"})
    EXPECT_NE(f.text.find(text), std::string::npos) << "missing \"" << text << "\" in:\n" << f.text;
  // The chart below the header: its title from graph_en.cnf.
  EXPECT_NE(f.text.find("Steps"), std::string::npos) << f.text;
  EXPECT_TRUE(std::regex_search(f.text, std::regex("Printed\\s+(" + printedOn + "|" + Today() + ")"))) << f.text;
  const std::vector<std::string> numbers = StepsPageNumbers(Golden("type200.txt"));
  EXPECT_EQ(numbers.size(), 1u + 7 + 6) << "the average, seven days, six of them measured";
  for (const std::string& number : numbers)
    EXPECT_NE(f.text.find(number), std::string::npos) << "missing \"" << number << "\" in:\n" << f.text;
  if (!std::getenv("VT_KEEP_TEMP")) fs::remove(pdf);
}

// A pound-and-mile user's printed pages: the header's height and weight, the
// distance chart's axis and the evaluation table's rows say their units. On
// Letter and on A4 the axis label stands clear of every other word (the
// scale numbers beside it).
TEST(PrintedPage, ImperialUserPagesSayMilesAndPounds) {
  REQUIRE_PRINT_QUEUE();
  const std::string header =
      WriteInterfaceFile("HED1I.tmp",
                         "Hana,,Kobayashi,Hana,Walkers\r\n\r\n45,Female,5' 7\",137 lbs.\r\n20240513,20240519,6, 1\r\n"
                         "8000,1800,30,4,7\r\n\"50 Step and under/day\"\r\nHarbour Clinic\r\n");
  const struct {
    const char* golden;
    int paper;
    std::vector<const char*> texts;
    const char* axisLabel;  // null: no chart axis on the page
  } pages[] = {{"imperial600.txt", kLetter, {"lbs.", "miles"}, "miles"},
               {"imperial600.txt", kA4, {"lbs.", "miles"}, "miles"},
               {"imperial100.txt", kA4, {"lbs.", "Distance (miles)", "Weight (lbs.)"}, nullptr}};
  for (const auto& p : pages) {
    SCOPED_TRACE(std::string(p.golden) + (p.paper == kLetter ? " on Letter" : " on A4"));
    const auto before = PdfsNow();
    ASSERT_EQ(Front().print(header.c_str(), Golden(p.golden).c_str(), Queue().name.c_str(), p.paper), 0);
    const fs::path pdf = WaitForNewPdf(before);
    ASSERT_FALSE(pdf.empty()) << "cups-pdf wrote no file into " << Queue().out;
    const PdfFacts f = Inspect(pdf);
    for (const char* text : p.texts)
      EXPECT_NE(f.text.find(text), std::string::npos) << "missing \"" << text << "\" in:\n" << f.text;
    EXPECT_EQ(f.text.find("km"), std::string::npos) << f.text;
    if (p.axisLabel) {
      EXPECT_EQ(f.WordsOver(p.axisLabel), std::vector<std::string>{}) << f.words;
    }
    if (!std::getenv("VT_KEEP_TEMP")) fs::remove(pdf);
  }
}

// A Japanese page (the Japanese chart settings): every ideograph of its
// labels, of the name and of the dates' weekdays is in its text as itself,
// not as the radical sign the shared face draws alike (日 and ⽇), and every
// number beside them (age, height, weight, dates, steps) is in it too.
TEST(PrintedPage, JapaneseIdeographsAsThemselves) {
  REQUIRE_PRINT_QUEUE();
  const std::string english = Tree().Read("conf/graph.cnf");
  Tree().Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf/graph.cnf"));
  // The name 日月 一人, 女性 (female).
  Tree().Write("temp/HED1J.tmp",
               "\xe6\x97\xa5\xe6\x9c\x88 \xe4\xb8\x80\xe4\xba\xba,,"
               "\xe6\x97\xa5\xe6\x9c\x88,\xe4\xb8\x80\xe4\xba\xba,\r\n\r\n"
               "45,\xe5\xa5\xb3\xe6\x80\xa7,158 cm,52.5 kg\r\n"
               "20240513,20240519,6, 1\r\n8000,1800,30,4,7\r\n\r\n\r\n");
  const std::string printedOn = Today();
  const auto before = PdfsNow();
  const int answer = Front().print((Tree().Root() / "temp/HED1J.tmp").string().c_str(),
                                   Golden("type200.txt").c_str(), Queue().name.c_str(), kA4);
  Tree().Write("conf/graph.cnf", english);
  ASSERT_EQ(answer, 0);
  const fs::path pdf = WaitForNewPdf(before);
  ASSERT_FALSE(pdf.empty()) << "cups-pdf wrote no file into " << Queue().out;
  const PdfFacts f = Inspect(pdf);
  // 氏名, 日月, 一人, 日月様, 年齢, 45, 歳, 性別, 女性, 身長, 158 cm, 体重,
  // 52.5 kg, 印刷日, the chart's 歩数, 目標 and "平均:", and the dates
  // 05/13(月) ... 05/19(日): each a word of its own on the page.
  std::vector<std::string> shown = {
      "\xe6\xb0\x8f\xe5\x90\x8d", "\xe6\x97\xa5\xe6\x9c\x88", "\xe4\xb8\x80\xe4\xba\xba",
      "\xe6\x97\xa5\xe6\x9c\x88\xe6\xa7\x98", "\xe5\xb9\xb4\xe9\xbd\xa2", "45",
      "\xe6\xad\xb3", "\xe6\x80\xa7\xe5\x88\xa5", "\xe5\xa5\xb3\xe6\x80\xa7",
      "\xe8\xba\xab\xe9\x95\xb7", "158", "cm", "\xe4\xbd\x93\xe9\x87\x8d", "52.5", "kg",
      "\xe5\x8d\xb0\xe5\x88\xb7\xe6\x97\xa5", "\xe6\xad\xa9\xe6\x95\xb0",
      "\xe7\x9b\xae\xe6\xa8\x99", "\xe5\xb9\xb3\xe5\x9d\x87:"};
  const char* const weekdays[] = {"\xe6\x9c\x88", "\xe7\x81\xab", "\xe6\xb0\xb4", "\xe6\x9c\xa8",
                                  "\xe9\x87\x91", "\xe5\x9c\x9f", "\xe6\x97\xa5"};
  for (int day = 13; day <= 19; ++day)
    shown.push_back("05/" + std::to_string(day) + "(" + weekdays[day - 13] + ")");
  for (const std::string& word : shown)
    EXPECT_NE(f.words.find(">" + word + "</word>"), std::string::npos) << "missing " << word << " in:\n" << f.words;
  EXPECT_TRUE(std::regex_search(f.words, std::regex(">(" + printedOn + "|" + Today() + ")</word>"))) << f.words;
  // The dates, the average and each measured day's steps.
  for (const std::string& number : StepsPageNumbers(Golden("type200.txt")))
    EXPECT_NE(f.text.find(number), std::string::npos) << "missing \"" << number << "\" in:\n" << f.text;
  // No radical sign stands for an ideograph: nothing of U+2E80..U+2FFF (UTF-8 E2 BA..BF).
  for (char second = '\xba'; second != '\xc0'; ++second)
    EXPECT_EQ(f.words.find(std::string("\xe2") + second), std::string::npos) << f.words;
  if (!std::getenv("VT_KEEP_TEMP")) fs::remove(pdf);
}

TEST(PrintedPage, LetterLandscape) {
  REQUIRE_PRINT_QUEUE();
  const auto before = PdfsNow();
  ASSERT_EQ(Front().print(WriteHeaderFile().c_str(), Golden("type500.txt").c_str(), Queue().name.c_str(), kLetter),
            0);
  const fs::path pdf = WaitForNewPdf(before);
  ASSERT_FALSE(pdf.empty());
  const PdfFacts f = Inspect(pdf);
  EXPECT_EQ(f.pages, 1);
  EXPECT_NEAR(std::max(f.width, f.height), 792, 1.5);
  EXPECT_NEAR(std::min(f.width, f.height), 612, 1.5);
  EXPECT_TRUE(f.RunsAlongLongSide("Kobayashi")) << f.words;
  if (!std::getenv("VT_KEEP_TEMP")) fs::remove(pdf);
}

TEST(PrintedPage, HardCopyOfAWindow) {
  REQUIRE_PRINT_QUEUE();
  TestWindow window(400, 250);
  ASSERT_EQ(Front().draw(window.Handle(), Golden("type200.txt").c_str()), 0);
  const auto before = PdfsNow();
  ASSERT_EQ(Front().hardCopy(window.Handle(), Queue().name.c_str(), kA4), 0);
  const fs::path pdf = WaitForNewPdf(before);
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(Inspect(pdf).pages, 1);
  // One picture: the client area from 5 pixels below its top.
  const std::string images = Shell("pdfimages -list " + vt::test::ShellQuoted(pdf.string()) + " 2>&1");
  EXPECT_TRUE(std::regex_search(images, std::regex(R"(\n\s*1\s+0\s+image\s+400\s+245\s)"))) << images;
  if (!std::getenv("VT_KEEP_TEMP")) fs::remove(pdf);
}

// Every chart type served prints one page through the same chart classes as
// the window.
class EveryChartType : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryChartType, PrintsOnePage) {
  REQUIRE_PRINT_QUEUE();
  const auto before = PdfsNow();
  ASSERT_EQ(Front().print(WriteHeaderFile().c_str(), Golden(GetParam()).c_str(), Queue().name.c_str(), kA4), 0);
  const fs::path pdf = WaitForNewPdf(before);
  ASSERT_FALSE(pdf.empty());
  const PdfFacts f = Inspect(pdf);
  EXPECT_EQ(f.pages, 1);
  EXPECT_TRUE(f.RunsAlongLongSide("Kobayashi")) << f.words;
  if (!std::getenv("VT_KEEP_TEMP")) fs::remove(pdf);
}

INSTANTIATE_TEST_SUITE_P(Served, EveryChartType,
                         ::testing::Values("type5_week.txt", "type100.txt", "type101.txt", "type102.txt", "type900.txt",
                                           "type901.txt", "type902.txt", "type201.txt", "type202.txt", "type300.txt",
                                           "type301.txt", "type302.txt", "type400.txt", "type401.txt", "type402.txt",
                                           "type501.txt", "type502.txt", "type600.txt", "type601.txt", "type602.txt",
                                           "type801.txt"),
                         [](const auto& info) {
                           const std::string name = info.param;
                           return name.substr(0, name.find_first_of("_."));
                         });
