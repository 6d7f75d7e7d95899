// The printed page's layout and header blocks on the classes themselves,
// laid out on a recording context (fixed text metrics) in place of a printer.
#include <gtest/gtest.h>

#include <memory>

#include "CGraphHeader.h"
#include "CReport.h"
#include "CSolenReport.h"
#include "CSolenReportHeader.h"
#include "DirectChart.h"
#include "ImagePage.h"
#include "MarluneLibrary.h"
#include "ReferencePicture.h"
#include "TempTree.h"
#include "gdi/Recorder.h"
#include "print/PaperCodes.h"
#include "seams/Clock.h"

#include <QImage>

namespace {

// Settings every test here starts from: the English look and a short config.cnf. Make it before
// any report or header, since these take settings in their constructors; a test that needs others
// overwrites the files first.
struct Tree {
  vt::test::TempTree tree;
  Tree() {
    tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf/graph_en.cnf"));
    tree.Write("conf/config.cnf", "[SYSTEM]\r\nDATEGRAPH_YMD=%Y/%m/%d\r\n");
  }
  // Puts an input file under temp and returns its path in the form the reports and headers take.
  std::string Write(const std::string& name, const std::string& text) {
    tree.Write("temp/" + name, text);
    return (tree.Root() / "temp" / name).string();
  }
};

// The program's seven lines: an empty middle name, a "%s" in the first name.
const std::string kSevenLines =
    "Ann %s,,Lee,Annie,Walkers\r\nMorning walks\r\n45,Female,158 cm,52.5 kg\r\n20240513,20240519,6, 1\r\n"
    "8000,1800,30,4,7\r\n\"First Date, 50 Step and under/day\"\r\nHarbour Clinic\r\n";

// A page of a given size without a printer: the layout alone, measured on a
// recording context.
template <class Report>
struct PageOnly : Report {
  // The base is built first, with whatever printer name the test passes; the page size and context
  // are then set over its own. Arguments go by value, which suits the numbers, nulls and string
  // pointers used here. `this->` is needed because the members belong to a base that depends on
  // the template parameter.
  template <class... Args>
  PageOnly(int width, int height, Args... args) : Report(args...) {
    this->m_pageRect = CRect(0, 0, width, height);
    this->m_hPrnDC = gdi::CreateRecordingDC(width, height, std::make_shared<gdi::Recorder>());
  }
};

// The printed page on an image of `width` x `height` pixels at `dpi`: A4
// landscape at 100 dpi unless told otherwise.
struct ImageReport : CSolenReport {
  // Not owned: the context holds the page, so this pointer is good only while that context lives.
  // The tests read the finished picture through it after Draw().
  ImagePage* device;
  // The empty printer name keeps the base from opening a device, which leaves room for the image
  // context. The width and height serve both the image and m_pageRect, so the layout fills the
  // picture exactly.
  ImageReport(const char* dataFile, const char* headerFile, int paper = print::kPaperA4, int width = 1169,
              int height = 827, int dpi = 100)
      : CSolenReport("", paper, 90, nullptr, nullptr, nullptr, dataFile, headerFile, "") {
    auto owned = std::make_unique<ImagePage>(width, height, dpi);
    // Taken before the move below, after which `owned` is null.
    device = owned.get();
    m_hPrnDC = gdi::CreatePaintDeviceDC(std::move(owned));
    m_pageRect = CRect(0, 0, width, height);
  }
};

}  // namespace

TEST(ReportPage, PrintedPageMatchesItsReferencePicture) {
  Tree t;
  // The header prints the current date, so the clock is held at one morning; otherwise the picture
  // would differ from its reference on another day.
  platform::ManualClock clock(platform::ManualClock::FromLocal(2024, 5, 20, 9));
  platform::SetClock(&clock);
  const std::string header = t.Write("HED1.tmp", kSevenLines);
  const std::string data = (vt::test::SourceDir() / "chartfront/tests/data/golden/type200.txt").string();
  ImageReport report(data.c_str(), header.c_str());
  report.SetChartType(200);
  EXPECT_EQ(report.Draw(), 0);
  // The clock is a local object and is known by its address, so it is withdrawn before the test
  // ends.
  platform::SetClock(nullptr);
  // Shows that Draw() carried the document through to its end and did not merely paint the page.
  EXPECT_TRUE(report.device->ended);
  vt::test::ExpectMatchesReference(report.device->page,
                                   vt::test::SourceDir() / "chartfront/tests/data/ref/printed_page_200.png");
}

// A pound-and-mile user's distance page as the printer takes it: Letter,
// landscape, 300 dpi, in both languages, the shipped date formats. Its axis
// label ("miles", "マイル") stands clear of the scale numbers.
TEST(ReportPage, ImperialDistancePageOnLetterMatchesItsReferencePictures) {
  const struct {
    const char* look;
    const char* sex;
    const char* reference;
  } cases[] = {{"graph_en.cnf", "Female", "printed_page_imperial600_en.png"},
               {"graph.cnf", "\xe5\xa5\xb3\xe6\x80\xa7", "printed_page_imperial600_ja.png"}};  // 女性
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reference);
    Tree t;
    t.tree.Write("conf/graph.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf" / c.look));
    // Replaces the short config.cnf of the fixture, so that the date formats are the shipped ones.
    t.tree.Write("conf/config.cnf", vt::test::ReadFile(vt::test::SourceDir() / "data/conf/config.cnf"));
    platform::ManualClock clock(platform::ManualClock::FromLocal(2024, 5, 20, 9));
    platform::SetClock(&clock);
    // The second and sixth lines are left empty but must be there, because the header finds its
    // data by line position.
    const std::string header = t.Write("HED1.tmp", std::string("Ann,,Lee,Annie,Walkers\r\n\r\n45,") + c.sex +
                                                       ",5' 7\",137 lbs.\r\n20240513,20240519,6, 1\r\n"
                                                       "8000,1800,30,4,7\r\n\r\nHarbour Clinic\r\n");
    const std::string data = (vt::test::SourceDir() / "chartfront/tests/data/golden/imperial600.txt").string();
    // Letter on its side is 11 by 8.5 inches, which at 300 dpi makes 3300 by 2550 pixels.
    ImageReport report(data.c_str(), header.c_str(), print::kPaperLetter, 3300, 2550, 300);
    report.SetChartType(600);
    EXPECT_EQ(report.Draw(), 0);
    platform::SetClock(nullptr);
    vt::test::ExpectMatchesReference(report.device->page,
                                     vt::test::SourceDir() / "chartfront/tests/data/ref" / c.reference);
  }
}

TEST(ReportPage, BandsOfA4At300DpiInBothOrientations) {
  Tree t;
  // The bands are shares of the page, cut to whole pixels. Sides and ends keep a tenth free; from
  // the top, the header runs from 10 to 28 percent, the graph from 30 to 73 and the footer from 75
  // to 90. On a height of 3508 that gives 350 to 982, 1052 to 2560 and 2631 to 3157.
  const struct {
    int w, h;
    CRect header, graph, footer;
  } cases[] = {
      {2480, 3508, {248, 350, 2232, 982}, {248, 1052, 2232, 2560}, {248, 2631, 2232, 3157}},
      {3508, 2480, {350, 248, 3157, 694}, {350, 744, 3157, 1810}, {350, 1860, 3157, 2232}},
  };
  for (const auto& c : cases) {
    PageOnly<CReport> page(c.w, c.h, "", 9, 90, "", nullptr, nullptr, nullptr, "", "", "");
    page.CalcRects();
    EXPECT_EQ(page.HeaderRect(), c.header) << c.w;
    EXPECT_EQ(page.GraphRect(), c.graph) << c.w;
    EXPECT_EQ(page.FooterRect(), c.footer) << c.w;
  }
}

// An empty name and an unknown name fail at different points, each with its own log entry, and
// both leave the report without a context.
TEST(ReportPage, NoPrinterNameNoDeviceContextAndNoDocument) {
  Tree t;
  CSolenReport report("", 9, 90, nullptr, nullptr, nullptr, "i.txt", "h.txt", "");
  EXPECT_EQ(report.GetHDC(), nullptr);
  EXPECT_LE(report.DocStart(), 0);
  EXPECT_EQ(report.Draw(), -1);  // a document that cannot start is a failure
  EXPECT_NE(t.tree.Read("log/graph.log").find("CReport::CReport() PrinterName is Null!"), std::string::npos);
  CSolenReport unknown("NoSuchVantrelPrinter", 9, 90, nullptr, nullptr, nullptr, "i.txt", "h.txt", "");
  EXPECT_EQ(unknown.GetHDC(), nullptr);
  EXPECT_NE(t.tree.Read("log/graph.log").find("CReport::CReport() pDevOutput is NULL!"), std::string::npos);
}

TEST(ReportPage, MonochromeSettingAsksForColourOnlyWhenExactlyOne) {
  Tree t;
  // Going by the test's title, mode 2 is colour. Just the value 1 leads to it; 0, a word and an
  // absent key all give mode 1.
  const struct {
    const char* line;
    int mode;
  } cases[] = {{"MONOCHROME=1", 2}, {"MONOCHROME=0", 1}, {"MONOCHROME=yes", 1}, {"", 1}};
  for (const auto& c : cases) {
    // Each pass rewrites the whole file, so nothing of the previous case remains and the last one
    // has no key at all.
    t.tree.Write("conf/config.cnf", std::string("[OTHER]\r\n") + c.line + "\r\n");
    // The colour mode is settled before the printer is looked up.
    CReport report("NoSuchVantrelPrinter", 9, 90, "", nullptr, nullptr, nullptr, "", "", "");
    EXPECT_EQ(report.ColourMode(), c.mode) << c.line;
  }
}

TEST(ReportPage, EditionHeaderAndGraphOnA4Landscape) {
  Tree t;
  const std::string header = t.Write("HED1.tmp", kSevenLines);
  PageOnly<CSolenReport> page(3508, 2480, "", 9, 90, nullptr, nullptr, nullptr, "i.txt", header.c_str(), "");
  // Works out the header's cells along with the bands, so it has to run before either is read.
  page.CalcRects();
  // HEADER_SIZE 11 at 96 dpi on the recording context: 15-pixel cells, rows of 16.
  EXPECT_EQ(page.HeaderRect(), CRect(175, 124, 3332, 124 + 2 * 16));
  // The margins are a twentieth of the page: 175 and 124 at the left and top, 3332 and 2356 at the
  // right and bottom. The gap of 49 below the two header rows is 2 percent of the height, 49.6 cut
  // down.
  EXPECT_EQ(page.GraphRect(), CRect(175, 124 + 32 + 49, 3332, 2356));
  const CSolenReportHeader& h = *page.Header();
  // The header is 3332 - 175 = 3157 wide, and E is an eighth of it, 394.6 cut to 394. The date and
  // weight columns start from shares of the full width instead: 2367 is six eighths and 2762 seven
  // eighths.
  const int L = 175, E = 394;
  EXPECT_EQ(h.Cell(CSolenReportHeader::kNameLabel), CRect(L, 124, L + E, 140));
  // The name's cell runs on to the right edge, so it lies under the date cells of the same row,
  // which span 2542 to 3331.
  EXPECT_EQ(h.Cell(CSolenReportHeader::kNameValue), CRect(L + E + 1, 124, 3332, 140));
  EXPECT_EQ(h.Cell(CSolenReportHeader::kDateLabel), CRect(L + 2367, 124, L + 2762, 140));
  EXPECT_EQ(h.Cell(CSolenReportHeader::kDateValue), CRect(L + 2367 + E, 124, L + 2762 + E, 140));
  EXPECT_EQ(h.Cell(CSolenReportHeader::kAgeLabel), CRect(L, 140, L + E, 156));
  // Columns left of the date block are multiples of the already cut E, so 2 * E is 788 where two
  // eighths of the width would be 789.
  EXPECT_EQ(h.Cell(CSolenReportHeader::kSexLabel), CRect(L + 2 * E, 140, L + 3 * E, 156));
  EXPECT_EQ(h.Cell(CSolenReportHeader::kHeightValue), CRect(L + 5 * E, 140, L + 6 * E, 156));
  EXPECT_EQ(h.Cell(CSolenReportHeader::kWeightValue), CRect(L + 2367 + E, 140, L + 2762 + E, 156));
}

TEST(ReportHeader, SlotsFromTheSevenLinesTheProgramWrites) {
  Tree t;
  CSolenReportHeader h("GRAPH_HEADER");
  ASSERT_EQ(h.GetData(t.Write("HED1.tmp", kSevenLines)), 0);
  // The "%s" has to come through as plain text, which it would not if the name were used as a
  // format string.
  EXPECT_EQ(h.SlotText(CReportHeader::kNameLine), " Ann %s  Lee");  // two blanks for the empty middle name
  EXPECT_EQ(h.SlotText(CReportHeader::kAge), " 45 years ");
  EXPECT_EQ(h.SlotText(CReportHeader::kSex), " Female ");
  EXPECT_EQ(h.SlotText(CReportHeader::kHeight), " 158 cm ");
  EXPECT_EQ(h.SlotText(CReportHeader::kWeight), " 52.5 kg ");
  EXPECT_EQ(h.SlotText(CReportHeader::kGroup), " Walkers");
  // The slot keeps the dates as the file writes them; DATEGRAPH_YMD is not applied here.
  EXPECT_EQ(h.SlotText(CReportHeader::kPeriod), " 20240513 - 20240519 ");
  // The quotes are gone, and the comma between them has not split the line.
  EXPECT_EQ(h.SlotText(CReportHeader::kExclusion), " First Date, 50 Step and under/day ");
  // Lines past the end read as the last line, the institution.
  EXPECT_EQ(h.SlotText(CReportHeader::kInstitution), " Harbour Clinic");
  EXPECT_EQ(h.SlotText(CReportHeader::kMinuteTarget), " Harbour Clinic min ");
  EXPECT_EQ(h.SlotText(CReportHeader::kStepTarget), "  steps ");
  EXPECT_EQ(h.SlotText(CReportHeader::kIntakeTarget), " 1800 kcal ");
}

TEST(ReportHeader, QuotedCommasStayInTheirFieldAndTheLayoutSwitchPicksTheTargets) {
  Tree t;
  CReportHeader h("GRAPH_HEADER");
  ASSERT_EQ(h.GetData(t.Write("HED2.tmp", "\"Lee, Ann\",\"B \"\"Bo\"\"\",Park,,\"Walkers, North\"\r\n\"Hills, often\"\r\n"
                                          "45,Male,170 cm,62.5 kg\r\n20240513,20240519,6,,,,1\r\n8000,1800,30,4,7\r\n")),
            0);
  // The single name parts have no blank in front, unlike the group and comment slots.
  EXPECT_EQ(h.SlotText(CReportHeader::kFirstName), "Lee, Ann");
  EXPECT_EQ(h.SlotText(CReportHeader::kMiddleName), "B \"Bo\"");
  EXPECT_EQ(h.SlotText(CReportHeader::kLastName), "Park");
  EXPECT_EQ(h.SlotText(CReportHeader::kGroup), " Walkers, North");
  EXPECT_EQ(h.SlotText(CReportHeader::kComment), " Hills, often");
  EXPECT_EQ(h.SlotText(CReportHeader::kStepTarget), " 8000 steps ");  // field 6 of line 4 is "1"
  EXPECT_EQ(h.SlotText(CReportHeader::kMinuteTarget), " 30 min ");
}

TEST(ReportHeader, MissingFileKeepsTheSlotsAndLongLabelsAreCut) {
  Tree t;
  std::string conf = t.tree.Read("conf/graph.cnf");
  // A section of its own, added before the header is built: 300 letters go in and 255 come out.
  conf += "\r\n[LONG_HEADER]\r\nNAME_LABEL=" + std::string(300, 'N') + "\r\n";
  t.tree.Write("conf/graph.cnf", conf);
  CReportHeader h("LONG_HEADER");
  EXPECT_EQ(h.LabelText(CReportHeader::NAME_LABEL), std::string(255, 'N'));
  // Fills the slots first, so that the failed reading after it has something to leave untouched.
  ASSERT_EQ(h.GetData(t.Write("HED1.tmp", kSevenLines)), 0);
  EXPECT_EQ(h.GetData((t.tree.Root() / "temp/missing.tmp").string()), -1);
  EXPECT_EQ(h.SlotText(CReportHeader::kLastName), "Lee");
}

TEST(ReportHeader, EditionHeaderDrawsItsLabelsAndValues) {
  Tree t;
  auto rec = std::make_shared<gdi::Recorder>();
  HDC dc = gdi::CreateRecordingDC(1600, 400, rec);
  CSolenReportHeader h("GRAPH_HEADER");
  const std::string file = t.Write("HED1.tmp", kSevenLines);
  const int bottom = h.CalcRect(dc, CRect(0, 0, 1600, 400), file);
  // Draw() returns where the next block may start, 5 pixels below the bottom that CalcRect()
  // reported for the same area and file.
  EXPECT_EQ(h.Draw(dc, CRect(0, 0, 1600, 400), file), bottom + 5);
  for (const char* text : {"Name", "Age", "Sex", "Height", "Weight", "Printed", " Ann %s  Lee", " 45 years ",
                           " Female ", " 158 cm ", " 52.5 kg "})
    EXPECT_FALSE(rec->FindText(text).empty()) << text;
  // Labels in white on their black cells.
  const auto name = rec->FindText("Name");
  // Stops the test here when the label was not drawn, because the next line reads the first match.
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(name[0].textColor, gdi::RGB(255, 255, 255));
  gdi::DeleteDC(dc);
}

TEST(ReportHeader, FourRowBlockEndsBelowItsSampleRows) {
  Tree t;
  auto rec = std::make_shared<gdi::Recorder>();
  HDC dc = gdi::CreateRecordingDC(1600, 400, rec);
  CGraphHeader h("GRAPH_HEADER_LANDSCAPE");
  // 10 points at 96 dpi: 13-pixel cells on the recording context, rows of 14.
  const int end = h.CalcRect(dc, CRect(10, 20, 1210, 400), t.Write("HED1.tmp", kSevenLines));
  // Six rows of 14 below the top at 20 make 104; a cell of 13 and a gap of 5 bring the end to 122.
  EXPECT_EQ(end, 20 + 6 * 14 + 13 + 5);
  // Row 4 has three rows above it, so it starts at 20 + 42 = 62.
  EXPECT_EQ(h.Cell(CReportHeader::kRow4Label).top, 20 + 3 * 14);
  EXPECT_EQ(h.Cell(CReportHeader::kDateValue).right, 1210);
  // Draw() gets no file name this time, yet must end where CalcRect() did.
  EXPECT_EQ(h.Draw(dc, CRect(10, 20, 1210, 400), ""), end);
  gdi::DeleteDC(dc);
}

// A chart kind the window draws is printed by the same chart class: the
// printed page's table must know every type the window serves.
TEST(ReportPage, EveryChartTypeOfTheWindowPrints) {
  Tree t;
  const MarluneLibrary& window = MarluneLibrary::Get();
  QImage image(200, 100, QImage::Format_RGB32);
  HDC target = gdi::CreateImageDC(&image);
  int served = 0;
  for (int type = 0; type < 1000; ++type) {
    // Skips numbers for which the window has neither a chart nor a week chart; each one left must
    // have a printing counterpart.
    if (!window.ChartFor(type) && !window.WeekChartFor(type)) continue;
    ++served;
    EXPECT_NE(MakeDirectChart(type, nullptr, target, nullptr, nullptr, nullptr), nullptr) << "type " << type;
  }
  // Keeps the loop from passing without having checked anything, as it would if the window's table
  // came back empty.
  EXPECT_GE(served, 15);
  // These two have no chart to print, which is a valid answer: the page then carries its header
  // alone.
  for (int type : {700, 701}) EXPECT_EQ(MakeDirectChart(type, nullptr, target, nullptr, nullptr, nullptr), nullptr);
  gdi::DeleteDC(target);
}

TEST(ReportPage, BodyMassIndexTypesPrintTheHeaderAlone) {
  Tree t;
  const std::string header = t.Write("HED1.tmp", kSevenLines);
  const std::string data = t.Write("bmi.txt", "701\r\n");
  ImageReport report(data.c_str(), header.c_str());
  report.SetChartType(701);
  // No chart exists for type 701, but that counts as success, not as a failed print.
  ASSERT_EQ(report.Draw(), 0);
  const QImage& page = report.device->page;
  const int below = report.GraphRect().top;
  // Samples every seventh pixel each way, from the top of the graph band to the foot of the page
  // and over its full width, and stops at the first one that is not white.
  for (int y = below; y < page.height(); y += 7)
    for (int x = 0; x < page.width(); x += 7) ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  // Without this check an entirely blank page would pass. The point lies just inside the header's
  // first label cell, which is filled black.
  EXPECT_NE(page.pixel(report.HeaderRect().left + 5, report.HeaderRect().top + 5), qRgb(255, 255, 255));
}

TEST(ReportHeader, HeaderSizeZeroTakesTheDefaultFontHeight) {
  Tree t;
  // The new section is appended to the shipped look and must be on disk before the header that
  // names it is built.
  t.tree.Write("conf/graph.cnf", t.tree.Read("conf/graph.cnf") + "\r\n[ZERO_HEADER]\r\nHEADER_SIZE=0\r\n");
  auto rec = std::make_shared<gdi::Recorder>();
  HDC dc = gdi::CreateRecordingDC(800, 200, rec);
  CSolenReportHeader h("ZERO_HEADER");
  // The recording context's default cell is 16 pixels: rows of 17.
  EXPECT_EQ(h.CalcRect(dc, CRect(0, 10, 800, 200), ""), 10 + 2 * 17);
  gdi::DeleteDC(dc);
}
