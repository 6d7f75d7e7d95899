// The bitmap-file entry points through the real library: the file's
// headers, its pixels read back with Qt, and the same picture as the window.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>

#include "MarluneFixture.h"
#include "ReferencePicture.h"

using vt::test::HasColour;
using vt::test::ReadFile;

namespace {

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

std::string Output(const std::string& name) {
  const auto path = Tree().Root() / "temp" / name;
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::remove(path);
  return path.string();
}

QImage ReadBack(const std::string& path) {
  return QImage(QString::fromStdString(path), "BMP").convertToFormat(QImage::Format_RGB32);
}

QImage WindowPicture(int width, int height, const std::string& interfaceFile) {
  TestWindow window(width, height);
  EXPECT_EQ(Front().draw(window.Handle(), interfaceFile.c_str()), 0);
  return window.Image().convertToFormat(QImage::Format_RGB32);
}

// The chart log with its records joined again (long lines span records).
std::string JoinedLog() {
  std::string log = ChartLog();
  for (std::size_t pos = log.find("\r\n"); pos != std::string::npos; pos = log.find("\r\n", pos)) log.erase(pos, 2);
  return log;
}

}  // namespace

TEST(BitmapFile, HeadersPixelsAndTheWindowsPicture) {
  TestWindow window(300, 200);
  const std::string out = Output("plan.bmp");
  ASSERT_EQ(Front().bitmap(window.Handle(), Golden("type801.txt").c_str(), out.c_str()), 0);
  const std::string bytes = ReadFile(out);
  ASSERT_EQ(bytes.size(), 240054u);  // 54 + 300 x 4 x 200
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  struct Field {
    std::size_t at;
    int size;
    std::uint32_t value;
  };
  const Field expected[] = {{2, 4, 240054}, {6, 2, 0},  {8, 2, 0},       {10, 4, 54}, {14, 4, 40},
                            {18, 4, 300},   {22, 4, 200}, {26, 2, 1},    {28, 2, 32}, {30, 4, 0},
                            {34, 4, 240000}, {38, 4, 0},  {42, 4, 0},    {46, 4, 0},  {50, 4, 0}};
  for (const Field& f : expected) EXPECT_EQ(Le(bytes, f.at, f.size), f.value) << "offset " << f.at;
  // The fourth byte of every pixel is 0.
  for (std::size_t i = 54 + 3; i < bytes.size(); i += 4) ASSERT_EQ(bytes[i], 0) << i;

  const QImage picture = ReadBack(out);
  ASSERT_EQ(picture.size(), QSize(300, 200));
  // Rows run from the bottom up: the title line is at the top, the canvas
  // bottom in the lower part; bars, plan line and both marker colours show.
  EXPECT_EQ(picture.pixel(0, 0), qRgb(250, 250, 250));
  EXPECT_TRUE(HasColour(picture.copy(0, 0, 300, 30), qRgb(120, 0, 120)));      // title
  EXPECT_TRUE(HasColour(picture.copy(0, 100, 300, 100), qRgb(0, 0, 255)));     // bars
  for (QRgb c : {qRgb(255, 0, 0), qRgb(255, 0, 255), qRgb(0, 200, 0)}) EXPECT_TRUE(HasColour(picture, c));
  EXPECT_EQ(picture, WindowPicture(300, 200, Golden("type801.txt")));
}

TEST(BitmapFile, EveryWindowTypeLooksAsInTheWindow) {
  for (int type : {100, 101, 102, 200, 201, 202, 300, 301, 302, 400, 401, 402, 500, 501, 502, 600, 601, 602, 800, 801,
                   802, 900, 901, 902}) {
    // The evaluation table wants the room of a full chart window.
    const bool table = type / 100 == 1;
    const int width = table ? 960 : 640, height = table ? 640 : 400;
    TestWindow window(width, height);
    const std::string out = Output("chart.bmp");
    const std::string file = Golden("type" + std::to_string(type) + ".txt");
    ASSERT_EQ(Front().bitmap(window.Handle(), file.c_str(), out.c_str()), 0) << type;
    EXPECT_EQ(ReadBack(out), WindowPicture(width, height, file)) << type;
  }
}

TEST(BitmapFile, TheActivityWeekShowsItsFirstDayOverTheWholeBitmap) {
  // The window shows the week one frame a day; the bitmap holds the first
  // frame's day at the bitmap's full size.
  TestWindow window(640, 300);
  const std::string out = Output("week.bmp");
  const std::string file = Golden("type5_week.txt");
  ASSERT_EQ(Front().bitmap(window.Handle(), file.c_str(), out.c_str()), 0);
  const QImage firstDay = WindowPicture(640, 7 * 300, file).copy(0, 0, 640, 300);
  EXPECT_EQ(ReadBack(out), firstDay);
  EXPECT_TRUE(HasColour(firstDay, qRgb(60, 60, 255)));  // its activity polygon
}

TEST(BitmapFile, BodyMassIndexChartsOfSixAndOfThreeClasses) {
  TestWindow window(500, 120);
  const std::string six = Output("bmi700.bmp"), three = Output("bmi701.bmp");
  ASSERT_EQ(Front().bmiBitmap(window.Handle(), Golden("bmi700.txt").c_str(), six.c_str()), 0);
  ASSERT_EQ(Front().bmiBitmap(window.Handle(), Golden("bmi701.txt").c_str(), three.c_str()), 0);
  const QImage bar = ReadBack(six), boxes = ReadBack(three);
  ASSERT_EQ(bar.size(), QSize(500, 120));
  // 23.4 of 10..45: a bar in class 1's colour across the middle, 191 wide.
  EXPECT_EQ(bar.pixel(5, 60), qRgb(0, 200, 0));
  EXPECT_EQ(bar.pixel(150, 60), qRgb(0, 200, 0));
  EXPECT_NE(bar.pixel(200, 60), qRgb(0, 200, 0));
  EXPECT_NE(bar.pixel(5, 5), qRgb(0, 0, 255));
  // Three class boxes along the top, and a circle in class 1's colour.
  EXPECT_EQ(boxes.pixel(5, 5), qRgb(0, 0, 255));
  EXPECT_EQ(boxes.pixel(495, 5), qRgb(255, 0, 0));
  EXPECT_EQ(boxes.pixel(265, 90), qRgb(0, 200, 0));  // 12.5 of -30..50: x 265
  EXPECT_NE(bar, boxes);

  // The chart bitmap entry point draws both codes with the six-class chart.
  Tree().Write("temp/bmi701_23.txt", "701\r\n23.4\r\n");
  const std::string viaChart = Output("bmi701_six.bmp");
  ASSERT_EQ(Front().bitmap(window.Handle(), (Tree().Root() / "temp/bmi701_23.txt").c_str(), viaChart.c_str()), 0);
  EXPECT_EQ(ReadBack(viaChart), bar);
}

TEST(BitmapFile, FailuresAreReportedAndLogged) {
  TestWindow window(200, 100);
  const std::string missing = (Tree().Root() / "temp/none.txt").string();
  const std::string out = Output("none.bmp");
  ClearChartLog();
  EXPECT_EQ(Front().bitmap(window.Handle(), missing.c_str(), out.c_str()), 210);
  EXPECT_NE(JoinedLog().find("CreateGraphBMPSolen input[" + missing + "] output[" + out + "]"), std::string::npos);
  EXPECT_NE(ChartLog().find("CODE = [210]"), std::string::npos);
  ClearChartLog();
  EXPECT_EQ(Front().bmiBitmap(window.Handle(), missing.c_str(), out.c_str()), 210);
  EXPECT_NE(ChartLog().find("CODE = [210]"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(out));

  // A bitmap file that cannot be created: a failure, with its reason.
  const std::string nowhere = (Tree().Root() / "no-such-folder/chart.bmp").string();
  ClearChartLog();
  EXPECT_EQ(Front().bitmap(window.Handle(), Golden("type801.txt").c_str(), nowhere.c_str()), 220);
  EXPECT_NE(JoinedLog().find("cannot write [" + nowhere + "]"), std::string::npos);
  EXPECT_NE(ChartLog().find("CODE = [220]"), std::string::npos);
  EXPECT_EQ(Front().bmiBitmap(window.Handle(), Golden("bmi700.txt").c_str(), nowhere.c_str()), 220);
  // One that opens but cannot take the pixels: no room left on the device.
  if (std::filesystem::exists("/dev/full")) {
    ClearChartLog();
    EXPECT_EQ(Front().bitmap(window.Handle(), Golden("type801.txt").c_str(), "/dev/full"), 220);
    EXPECT_NE(JoinedLog().find("cannot write [/dev/full]"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }

  // A type without a chart: the file is still written, with nothing drawn.
  Tree().Write("temp/type999.txt", "999\r\n");
  ASSERT_EQ(Front().bitmap(window.Handle(), (Tree().Root() / "temp/type999.txt").c_str(), out.c_str()), 0);
  const QImage blank = ReadBack(out);
  ASSERT_EQ(blank.size(), QSize(200, 100));
  EXPECT_FALSE(HasColour(blank, qRgb(250, 250, 250)));
}
