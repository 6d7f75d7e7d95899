// Chart requests end to end: stored days in a real database turned into the
// chart interface file, the weight data file and the header file.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "testsupport/chartdata/ChartDbFixture.h"
#include "ChartFileFixtures.h"
#include "TempTree.h"
#include "chartdata/ChartDayValues.h"
#include "chartdata/GraphMakeSolen.h"
#include "chartdata/QVChartDataCalc.h"
#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/QVMessageDialog.h"
#include "testsupport/db/TestDatabase.h"
#include "fs/NativePath.h"
#include "gdi/Surface.h"
#include "seams/MessageBoxes.h"

namespace {

using chartfix::ExecSql;
using chartfix::Fields;
using chartfix::Lines;
using chartfix::StoredDay;

// A program window of a fixed client size, registered for the length of a
// test, with the chart front end found in the staged program folder.
class ProgramWindow {
 public:
  ProgramWindow(int width, int height) : width_(width), height_(height) {
    setenv("VANTREL_LIB_DIR", (std::string(VT_STAGE_DIR) + "/app").c_str(), 1);
    VtSurfaceCallbacks cb;
    cb.user = this;
    cb.clientSize = [](void* self, int* w, int* h) {
      *w = static_cast<ProgramWindow*>(self)->width_;
      *h = static_cast<ProgramWindow*>(self)->height_;
    };
    wnd_ = gdi::RegisterSurface(cb);
  }
  ~ProgramWindow() { gdi::UnregisterSurface(wnd_); }
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;
  gdi::VtSurface* Handle() const { return wnd_; }

 private:
  int width_, height_;
  gdi::VtSurface* wnd_;
};

class MakeChartDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMessageResourceForTests();
    ASSERT_EQ(LoadMessageResource(), kTrue);
    SetReceiveUserID("");
    SetCurrentUser(user.userId, "");
    SetLanguage("0");
    Setting("USER_DEFAULT", "TARGET_EXERCISE", "23");
    Setting("REPORT", "EDFA_STARTING_DAY", "0");
    Setting("REPORT", "EDFA_ENDING_DAY", "0");
    Setting("OTHER", "INSTITUTION", "Health Centre");
  }
  void TearDown() override { ResetSharedStateForTests(); }

  void Setting(const char* section, const char* key, const char* value) {
    WriteIniString(GetConfigPath(), section, key, value);
  }

  // Runs the request with the chart period equal to its range; the files'
  // contents, or "" for a file that is not there.
  bool Make(std::int16_t type, const std::string& from, const std::string& to) {
    if (GetChartPeriodFrom().empty()) SetChartPeriod(from, to);
    interfaceFile = "unchanged";
    headerFile = "unchanged";
    return MakeChartData(type, from, to, interfaceFile, headerFile) != kFalse;
  }
  static std::string GetChartPeriodFrom() {
    std::string f, t;
    GetChartPeriod(f, t);
    return f;
  }
  static std::string Content(const std::string& path) {
    const std::string native = platform::NativePath(path);
    return std::filesystem::exists(native) ? vt::test::ReadFile(native) : std::string();
  }
  std::vector<std::string> TempFiles() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(db.Tree().Root() / "temp")) {
      names.push_back(e.path().filename().string());
    }
    return names;
  }

  vt::test::InstalledDatabase db;
  platform::ScopedScriptedBoxes boxes;
  chartfix::StoredUser user;
  std::string interfaceFile;
  std::string headerFile;
};

TEST_F(MakeChartDataTest, SingleStoredDayStepChart) {
  chartfix::InsertUser(user);
  chartfix::InsertDays(user.userId, {StoredDay("2018/03/14", 8765)});
  ASSERT_TRUE(Make(200, "2018/03/14", "2018/03/14"));
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_EQ(chartfix::CompareGolden("type200_one_day.txt", Content(interfaceFile)), "");
  const std::filesystem::path file = std::filesystem::canonical(platform::NativePath(interfaceFile));
  EXPECT_EQ(file.filename().string().substr(0, 3), "200");
  EXPECT_EQ(file.parent_path(), std::filesystem::canonical(db.Tree().Root() / "temp"));
  EXPECT_EQ(Lines(Content(headerFile)).size(), 7u);
  EXPECT_EQ(std::filesystem::path(platform::NativePath(headerFile)).filename().string().substr(0, 3), "HED");
  EXPECT_EQ(Content(interfaceFile + ".sim"), "");
}

TEST_F(MakeChartDataTest, WeekOfDaysWithEachDataState) {
  chartfix::InsertUser(user);
  chartfix::InsertDays(user.userId, {StoredDay("2018/03/05", 4000), StoredDay("2018/03/07", 30),
                                     StoredDay("2018/03/10", 12000)});
  chartfix::StoredUser never = user;
  never.userId = "U000000002";
  chartfix::InsertUser(never);
  const struct {
    const char* userId;
    const char* periodFrom;
    const char* periodTo;
    const char* state;
  } cases[] = {{"U000000001", "2018/03/05", "2018/03/11", "2"},
               {"U000000001", "2018/04/01", "2018/04/07", "3"},  // the shared chart period decides
               {"U000000002", "2018/03/05", "2018/03/11", "4"}};
  for (const auto& c : cases) {
    SetCurrentUser(c.userId, "");
    SetChartPeriod(c.periodFrom, c.periodTo);
    ASSERT_TRUE(Make(100, "2018/03/05", "2018/03/11")) << c.state;
    const auto lines = Lines(Content(interfaceFile));
    ASSERT_EQ(lines.size(), 10u) << c.state;
    for (std::size_t i = 3; i < lines.size(); ++i) {
      const bool stored = std::string(c.userId) == "U000000001" && (i == 3 || i == 5 || i == 8);
      const auto f = Fields(lines[i]);
      EXPECT_EQ(f.size(), stored ? 786u : 27u) << c.state << ": " << lines[i].substr(0, 40);
      EXPECT_EQ(f[0], stored ? "0" : c.state) << c.state;  // 30 steps still count for a week by days
    }
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(MakeChartDataTest, MonthByWeeksAndSixMonthsByPeriods) {
  user.targetCal = "250";
  user.extra3 = "1";
  chartfix::InsertUser(user);
  chartfix::InsertPlan(user.userId, chartfix::Plan("20180305", "20180325", "80", "74"));
  chartfix::InsertDays(user.userId, chartfix::MonthOfStoredDays());
  ASSERT_TRUE(Make(201, "2018/03/01", "2018/03/31"));
  EXPECT_EQ(chartfix::CompareGolden("type201_month.txt", Content(interfaceFile)), "");

  // the same user by periods, over days of another half year
  ExecSql("DELETE FROM DAY_MEASUREMENT; DELETE FROM GENERAL_DATA;");
  ExecSql("UPDATE [USER] SET EXTRA3 = ''");
  chartfix::InsertPlan(user.userId, chartfix::Plan("20180101", "20180315", "80", "74"));
  chartfix::InsertDays(user.userId, chartfix::SixMonthsOfStoredDays());
  SetChartPeriod("2017/10/01", "2018/03/31");
  ASSERT_TRUE(Make(202, "2017/10/01", "2018/03/31"));
  EXPECT_EQ(chartfix::CompareGolden("type202_six_months.txt", Content(interfaceFile)), "");
  EXPECT_TRUE(boxes->Shown().empty());
}

// The same seven days give a different mean in the week view and in the
// month view's last week: the week by days counts every day with data,
// while the month by weeks leaves out the excluded days (a day at or below
// the low step count, the user's first and last measured day) as shipped.
TEST_F(MakeChartDataTest, WeekViewCountsEveryDayTheMonthViewLeavesOutExcludedDays) {
  Setting("REPORT", "EDFA_STARTING_DAY", "1");
  Setting("REPORT", "EDFA_ENDING_DAY", "1");
  Setting("REPORT", "EDFA_LOW_STEP_COUNT", "50");
  chartfix::InsertUser(user);
  // Monday 5 to Sunday 11 March; the device was put on on the 4th (first
  // day), worn only briefly on the 7th, and read out on the 11th (last day).
  chartfix::InsertDays(user.userId, {StoredDay("2018/03/04", 3000), StoredDay("2018/03/05", 20000),
                                     StoredDay("2018/03/06", 21000), StoredDay("2018/03/07", 40),
                                     StoredDay("2018/03/08", 19000), StoredDay("2018/03/09", 22000),
                                     StoredDay("2018/03/10", 20000), StoredDay("2018/03/11", 6000)});
  SetChartPeriod("2018/03/05", "2018/03/11");
  ASSERT_TRUE(Make(200, "2018/03/05", "2018/03/11"));
  auto lines = Lines(Content(interfaceFile));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(Fields(lines[2])[0], "7");                                  // days counted
  EXPECT_EQ(Fields(lines[2])[1], "15434");                              // 108040 / 7
  for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(Fields(lines[i])[0], "0") << lines[i].substr(0, 30);

  SetChartPeriod("2018/02/12", "2018/03/11");
  ASSERT_TRUE(Make(201, "2018/02/12", "2018/03/11"));
  lines = Lines(Content(interfaceFile));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(Fields(lines[2])[0], "5");  // the 4th lies outside; the 7th and the 11th are excluded
  const auto lastWeek = Fields(lines.back());
  EXPECT_EQ(lastWeek[1], "20180305");
  EXPECT_EQ(lastWeek[2], "20180311");
  EXPECT_EQ(lastWeek[5], "20400");  // (20000 + 21000 + 19000 + 22000 + 20000) / 5
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(MakeChartDataTest, WeightPlanChartWritesTheWeightDataFile) {
  chartfix::InsertUser(user);
  chartfix::InsertPlan(user.userId, chartfix::Plan("20180305", "20180325", "80", "74"));
  std::vector<ChartDayRecord> stored;
  for (const char* d : {"2018/03/02", "2018/03/05", "2018/03/06", "2018/03/20", "2018/03/29", "2018/03/31",
                        "2018/04/04"}) {
    stored.push_back(StoredDay(d, 5000));
  }
  chartfix::InsertDays(user.userId, stored);
  ASSERT_TRUE(Make(801, "2018/03/01", "2018/03/31"));
  EXPECT_EQ(chartfix::CompareGolden("type801_weight.sim", Content(interfaceFile + ".sim")), "");
  const auto lines = Lines(Content(interfaceFile));
  EXPECT_EQ(lines[0], "801");
  EXPECT_EQ(Fields(lines[3])[26], "80.0");  // the plan weight of the first week

  ASSERT_TRUE(Make(301, "2018/03/01", "2018/03/31"));
  EXPECT_EQ(Content(interfaceFile + ".sim"), "");
}

TEST_F(MakeChartDataTest, WeightPlanChartFilesRenderIntoABitmapFile) {
  chartfix::InsertUser(user);
  chartfix::InsertPlan(user.userId, chartfix::Plan("20180305", "20180325", "80", "74"));
  chartfix::InsertDays(user.userId, {StoredDay("2018/03/06", 5000), StoredDay("2018/03/20", 9000)});
  ASSERT_TRUE(Make(801, "2018/03/01", "2018/03/31"));
  // The program's own files, through its binding of the chart front end,
  // into the bitmap file its simulation window loads.
  {
    ProgramWindow window(480, 320);
    ASSERT_EQ(GraphMakeSolen::CreateGraphBMPSolen(window.Handle(), interfaceFile, "..\\temp\\simulation.bmp"), 0);
  }
  const QImage picture(QString::fromStdString((db.Tree().Root() / "temp/simulation.bmp").string()), "BMP");
  ASSERT_EQ(picture.size(), QSize(480, 320));
  // The shipped look: the plan line (80 down to 74 kg) across the canvas,
  // below the title and legend line.
  int plan = 0;
  for (int y = 60; y < 260; ++y)
    for (int x = 0; x < picture.width(); ++x) plan += picture.pixel(x, y) == qRgb(40, 60, 110);
  EXPECT_GT(plan, 100);
}

TEST_F(MakeChartDataTest, HeaderFileForMetricImperialAndInstructor) {
  user.targetStep = "8000";
  chartfix::InsertUser(user);
  std::vector<ChartDayRecord> week;
  for (CalendarDate d = CalendarDate::Parse("2018/01/01"); d <= CalendarDate::Parse("2018/01/07"); d = d + 1) {
    auto r = StoredDay(d.ToSlashYmd(), 6000);
    r.AGE = "45";
    r.GENDAR = "1";
    r.WEIGHT_KG = "62.5";
    r.HEIGHT_CM = "170";
    week.push_back(r);
  }
  chartfix::InsertDays(user.userId, week);
  // first and last measured days left out: five effective days
  Setting("REPORT", "EDFA_STARTING_DAY", "1");
  Setting("REPORT", "EDFA_ENDING_DAY", "1");
  Setting("REPORT", "EDFA_LOW_STEP_COUNT", "500");
  ASSERT_TRUE(Make(201, "2018/01/01", "2018/01/07"));
  EXPECT_EQ(chartfix::CompareGolden("header_metric.txt", Content(headerFile)), "");

  // imperial: the latest day's unit; the first day left out by its steps
  ExecSql("UPDATE DAY_MEASUREMENT SET SELECT_UNIT = '1', HEIGHT_FEET = '5', HEIGHT_INCH = '7', "
          "WEIGHT_PAUND = '150', GENDAR = '0', DAXOMER = '2'");
  ExecSql("UPDATE DAY_MEASUREMENT SET STEP_COUNT = '30' WHERE MEASUREMENT_DAY = '20180101'");
  Setting("REPORT", "EDFA_STARTING_DAY", "0");
  Setting("REPORT", "EDFA_LOW_STEP_COUNT", "");
  ASSERT_TRUE(Make(201, "2018/01/01", "2018/01/07"));
  EXPECT_EQ(chartfix::CompareGolden("header_imperial.txt", Content(headerFile)), "");

  // the instructor: no names, the settings' targets, the profile of the row
  ExecSql("UPDATE [USER] SET AGE = '40', GENDAR = '0', HEIGHT_CM = '175', HEIGHT_FEET = '', WEIGHT_KG = '70' "
          "WHERE USER_ID = 'U999999999'");
  Setting("USER_DEFAULT", "TARGET_STEP", "8000");
  Setting("USER_DEFAULT", "TARGET_AVE_FOOD_INTAKE", "1800");
  Setting("USER_DEFAULT", "TARGET_ACT_MIN", "30");
  Setting("REPORT", "EDFA_STARTING_DAY", "1");
  Setting("REPORT", "EDFA_ENDING_DAY", "0");
  Setting("REPORT", "EDFA_LOW_STEP_COUNT", "500");
  SetCurrentUser("U999999999", "");
  ASSERT_TRUE(Make(201, "2018/01/01", "2018/01/07"));
  EXPECT_EQ(chartfix::CompareGolden("header_instructor.txt", Content(headerFile)), "");
  EXPECT_TRUE(boxes->Shown().empty());
}

// The registration dialog stores no sex, age, height or weight: the header
// of such a user still stands, with those fields empty.
TEST_F(MakeChartDataTest, HeaderFileOfAUserWithoutProfile) {
  struct Case {
    const char *gendar, *age, *heightCm, *weightKg;
    const char* line3;
  } cases[] = {
      {"", "", "", "", ",,,"},
      {"1", "45", "", "", "45,女性,,"},
      {"0", "45", "170", "", "45,男性,170 cm,"},
      {"0", "45", "", "62.5", "45,男性,,62.5 kg"},
  };
  chartfix::InsertUser(user);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line3);
    ExecSql(std::string("UPDATE [USER] SET GENDAR = '") + c.gendar + "', AGE = '" + c.age + "', HEIGHT_CM = '" +
            c.heightCm + "', WEIGHT_KG = '" + c.weightKg + "'");
    ASSERT_TRUE(Make(100, "2018/03/08", "2018/03/14"));
    ASSERT_NE(headerFile, "");
    const auto lines = Lines(Content(headerFile));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], c.line3);
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(MakeChartDataTest, UnknownChartTypesWriteNoFile) {
  chartfix::InsertUser(user);
  chartfix::InsertDays(user.userId, {StoredDay("2018/03/14", 8765)});
  for (const std::int16_t type : {700, 3, 0}) {
    boxes->Clear();
    EXPECT_FALSE(Make(type, "2018/03/14", "2018/03/14")) << type;
    EXPECT_EQ(interfaceFile, "unchanged");
    EXPECT_EQ(headerFile, "unchanged");
    ASSERT_EQ(boxes->Keys(), std::vector<std::string>{"CALC-C-0002"}) << type;
    EXPECT_NE(boxes->Shown()[0].text.find("MakeDataMain ChartType Err"), std::string::npos);
  }
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(MakeChartDataTest, UnreadableUserAndUnwritableFolder) {
  SetCurrentUser("U000000404", "");
  EXPECT_FALSE(Make(200, "2018/03/14", "2018/03/14"));
  EXPECT_EQ(boxes->Keys(), std::vector<std::string>{"CALC-C-0001"});
  EXPECT_EQ(interfaceFile, "unchanged");

  // a chart whose file cannot be written is a failure, not a success
  chartfix::InsertUser(user);
  SetCurrentUser(user.userId, "");
  db.Tree().Write("blocked", "a file where the folder should be");
  Setting("SYSTEM", "TEMPDATA_PATH", "..\\blocked\\");
  boxes->Clear();
  EXPECT_FALSE(Make(200, "2018/03/14", "2018/03/14"));
  EXPECT_EQ(interfaceFile, "unchanged");
  EXPECT_EQ(boxes->Keys(), std::vector<std::string>{"CALC-C-0002"});
}

// A header file that cannot be made leaves no file and an empty path; the
// chart itself still stands.
TEST_F(MakeChartDataTest, HeaderFailureKeepsTheChart) {
  user.groupId = "G000000077";
  chartfix::InsertUser(user);
  ASSERT_TRUE(Make(200, "2018/03/14", "2018/03/14"));
  EXPECT_EQ(headerFile, "");
  EXPECT_NE(Content(interfaceFile), "");
  EXPECT_EQ(TempFiles().size(), 1u);
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(MakeChartDataTest, DaysOutOfDownloadOrderAreReportedOnce) {
  chartfix::InsertUser(user);
  chartfix::InsertDays(user.userId, {StoredDay("2018/03/12", 5000, "R000000002", 1),
                                     StoredDay("2018/03/13", 5000, "R000000001", 2),
                                     StoredDay("2018/03/14", 5000, "R000000002", 3)});
  ASSERT_TRUE(Make(200, "2018/03/12", "2018/03/18"));
  EXPECT_EQ(boxes->Keys(), std::vector<std::string>{"CALC-I-0001"});
  EXPECT_FALSE(Content(interfaceFile).empty());
}

TEST_F(MakeChartDataTest, OneDayChartWithItsTimeBlock) {
  chartfix::InsertUser(user);
  auto day = StoredDay("2018/03/14", 5000);
  std::string block;
  for (int i = 0; i < 720; ++i) block += (i ? "," : "") + std::to_string(i % 10);
  day.ACT_LEVEL_BLOCK = block;
  chartfix::InsertDays(user.userId, {day});
  ASSERT_TRUE(Make(5, "2018/03/14", "2018/03/14"));
  EXPECT_EQ(std::filesystem::path(platform::NativePath(interfaceFile)).filename().string().substr(0, 3), "5_I");
  const auto f = Fields(Lines(Content(interfaceFile))[3]);
  ASSERT_EQ(f.size(), 786u);
  EXPECT_EQ(f[54], "0930");
  EXPECT_EQ(f[56], "");  // a stored "9999" is no event
  EXPECT_EQ(f[64], "0");
  EXPECT_EQ(f[783], "9");
}

TEST_F(MakeChartDataTest, EnglishUsersSeeTheUnitOfTheirLatestDay) {
  chartfix::InsertUser(user);
  auto metric = StoredDay("2018/03/12", 5000);
  auto imperial = StoredDay("2018/03/13", 5000, "R000000001", 2);
  imperial.SELECT_UNIT = "1";
  imperial.WEIGHT_PAUND = "140";
  imperial.DISTANCE_MILE = "2.5";
  metric.WEIGHT_PAUND = "137";
  metric.DISTANCE_MILE = "1.5";
  chartfix::InsertDays(user.userId, {metric, imperial});
  SetLanguage("1");
  ASSERT_TRUE(Make(200, "2018/03/12", "2018/03/13"));
  const auto lines = Lines(Content(interfaceFile));
  EXPECT_EQ(Fields(lines[3])[14], "137");
  EXPECT_EQ(Fields(lines[3])[13], "1.5");
  EXPECT_EQ(Fields(lines[4])[14], "140");
}

// Units × languages: the chart files say the unit their distances and
// weights are in (line 2, field 9: "1" miles and pounds, empty kilometres and
// kilograms), every day is in the unit of the user's latest day, the numbers
// are the stored ones of that unit, and the header's height and weight carry
// their units. A pound-and-mile user whose first day was metric sees miles
// throughout in either language.
TEST_F(MakeChartDataTest, EveryDistanceAndWeightIsInTheUnitTheFilesName) {
  user.extra3 = "2";  // the activity-energy target follows the weight
  chartfix::InsertUser(user);
  const struct {
    const char* lang;
    bool imperial;
  } cases[] = {{"0", false}, {"0", true}, {"1", false}, {"1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("language ") + c.lang + (c.imperial ? " imperial" : " metric"));
    SetLanguage(c.lang);
    ExecSql("DELETE FROM DAY_MEASUREMENT");
    std::vector<ChartDayRecord> week;
    for (CalendarDate d = CalendarDate::Parse("2018/03/12"); d <= CalendarDate::Parse("2018/03/18"); d = d + 1) {
      const int steps = d.Day() == 15 ? 17843 : 6000 + (d.days * 997) % 12000;
      const int seq = static_cast<int>(week.size()) + 1;
      week.push_back(c.imperial && d.Day() > 12 ? chartfix::ImperialStoredDay(d.ToSlashYmd(), steps, "R000000001", seq)
                                                : StoredDay(d.ToSlashYmd(), steps, "R000000001", seq));
    }
    chartfix::InsertDays(user.userId, week);
    for (std::int16_t type : {100, 600}) {
      ASSERT_TRUE(Make(type, "2018/03/12", "2018/03/18")) << type;
      const auto lines = Lines(Content(interfaceFile));
      ASSERT_EQ(lines.size(), 10u);
      EXPECT_EQ(Fields(lines[1])[9], c.imperial ? "1" : "") << type;
      EXPECT_EQ(Fields(lines[1]).size(), 32u);
      for (std::size_t i = 0; i < week.size(); ++i) {
        const auto f = Fields(lines[3 + i]);
        EXPECT_EQ(f[13], c.imperial ? week[i].DISTANCE_MILE : week[i].DISTANCE_KM) << week[i].MEASUREMENT_DAY;
        EXPECT_EQ(f[14], c.imperial ? week[i].WEIGHT_PAUND : week[i].WEIGHT_KG) << week[i].MEASUREMENT_DAY;
        // 5 kcal a kilogram, whatever unit the weight is shown in
        EXPECT_EQ(f[9], " " + std::to_string(std::lround(std::floor(std::stod(week[i].WEIGHT_KG) * 5 + 0.5))));
      }
      EXPECT_EQ(Fields(lines[6])[13], c.imperial ? "7.8" : "12.5");  // 17,843 steps
      const auto header = Lines(Content(headerFile));
      ASSERT_EQ(header.size(), 7u);
      const auto profile = Fields(header[2]);
      EXPECT_EQ(profile[2], c.imperial ? "5' 7\"" : "170 cm");
      EXPECT_EQ(profile[3], (c.imperial ? week.back().WEIGHT_PAUND + " lbs." : week.back().WEIGHT_KG + " kg"));
    }
    // A month by weeks: the mean distance in the same unit, pounds whole.
    ASSERT_TRUE(Make(601, "2018/03/12", "2018/03/18"));
    const auto weekLine = Fields(Lines(Content(interfaceFile))[3]);
    EXPECT_EQ(Fields(Lines(Content(interfaceFile))[1])[9], c.imperial ? "1" : "");
    double sum = 0;
    for (const auto& r : week) sum += std::stod(c.imperial ? r.DISTANCE_MILE : r.DISTANCE_KM);
    char mean[16];
    std::snprintf(mean, sizeof mean, "%.1f", sum / 7);
    EXPECT_EQ(weekLine[13], mean);
    EXPECT_EQ(weekLine[14], c.imperial ? week.back().WEIGHT_PAUND : week.back().WEIGHT_KG);
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

// A stored unit text other than "0" or "1" (a damaged row): the English
// chart reads the latest day's unit as a number, so any other digit shows
// pounds and miles, and a text that is no number fails the request with a
// trace line only.
TEST_F(MakeChartDataTest, EnglishChartOfALatestDayWithAnOddUnitText) {
  const struct {
    const char* unit;
    bool made;
    const char* firstDayWeight;  // of the metric first day, in the chart's unit
  } cases[] = {
      {"0", true, "61.2"}, {"1", true, "137"}, {"2", true, "137"}, {"9", true, "137"},
      {"", false, ""},     {" ", false, ""},   {"x", false, ""},   {"-", false, ""},
  };
  chartfix::InsertUser(user);
  SetLanguage("1");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("unit '") + c.unit + "'");
    ExecSql("DELETE FROM DAY_MEASUREMENT");
    auto metric = StoredDay("2018/03/12", 5000);
    metric.WEIGHT_PAUND = "137";
    auto latest = StoredDay("2018/03/13", 5000, "R000000001", 2);
    latest.SELECT_UNIT = c.unit;
    latest.WEIGHT_PAUND = "140";
    chartfix::InsertDays(user.userId, {metric, latest});
    boxes->Clear();
    EXPECT_EQ(Make(200, "2018/03/12", "2018/03/13"), c.made);
    EXPECT_TRUE(boxes->Shown().empty());
    if (!c.made) {
      EXPECT_EQ(interfaceFile, "unchanged");
      continue;
    }
    EXPECT_EQ(Fields(Lines(Content(interfaceFile))[3])[14], c.firstDayWeight);
  }
}

// The header's profile comes from the latest stored day: only the unit text
// "0" gives centimetres and kilograms; any other text, blank included, gives
// feet, inches and pounds.
TEST_F(MakeChartDataTest, HeaderProfileOfALatestDayWithAnOddUnitText) {
  const struct {
    const char* unit;
    const char* line3;
  } cases[] = {
      {"0", "45,女性,170 cm,62.5 kg"},       {"1", "45,女性,5' 7\",150 lbs."}, {"2", "45,女性,5' 7\",150 lbs."},
      {"", "45,女性,5' 7\",150 lbs."},      {" ", "45,女性,5' 7\",150 lbs."}, {"x", "45,女性,5' 7\",150 lbs."},
  };
  chartfix::InsertUser(user);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("unit '") + c.unit + "'");
    ExecSql("DELETE FROM DAY_MEASUREMENT");
    auto day = StoredDay("2018/03/14", 6000);
    day.AGE = "45";
    day.GENDAR = "1";
    day.WEIGHT_KG = "62.5";
    day.HEIGHT_CM = "170";
    day.HEIGHT_FEET = "5";
    day.HEIGHT_INCH = "7";
    day.WEIGHT_PAUND = "150";
    day.SELECT_UNIT = c.unit;
    chartfix::InsertDays(user.userId, {day});
    ASSERT_TRUE(Make(100, "2018/03/14", "2018/03/14"));
    const auto lines = Lines(Content(headerFile));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], c.line3);
    // the chart shows the day in the header's unit, and says so
    const auto dayLine = Fields(Lines(Content(interfaceFile))[3]);
    const bool metric = std::string(c.unit) == "0";
    EXPECT_EQ(Fields(Lines(Content(interfaceFile))[1])[9], metric ? "" : "1");
    EXPECT_EQ(dayLine[14], metric ? "62.5" : "150");
  }
  EXPECT_TRUE(boxes->Shown().empty());
}

// The one-day chart's file as the program makes it, drawn by the real
// front-end library into a window of seven frames: a week from Monday to
// Wednesday fills the top three frames and leaves the others blank.
TEST_F(MakeChartDataTest, OneDayChartWeekDrawsThroughTheLibrary) {
  chartfix::InsertUser(user);
  std::vector<ChartDayRecord> days;
  for (int i = 0; i < 3; ++i) {
    auto day = StoredDay("2018/03/1" + std::to_string(2 + i), 6000, "R000000001", i + 1);
    std::string block;
    for (int slot = 0; slot < 720; ++slot) block += (slot ? "," : "") + std::string(slot / 60 % 2 ? "5" : "0.5");
    day.ACT_LEVEL_BLOCK = block;
    days.push_back(day);
  }
  chartfix::InsertDays(user.userId, days);
  ASSERT_TRUE(Make(5, "2018/03/12", "2018/03/14"));

  constexpr int kFrameWidth = 400, kFrameHeight = 240;
  ProgramWindow window(kFrameWidth, 7 * kFrameHeight);
  ASSERT_EQ(GraphMakeSolen::Marlune(window.Handle(), interfaceFile), 0);
  const QImage image = gdi::SurfaceImage(window.Handle())->convertToFormat(QImage::Format_RGB32);
  const QRgb polygon = qRgb(126, 172, 226), base = qRgb(255, 255, 255);  // the shipped look
  for (int row = 0; row < 7; ++row) {
    bool hasPolygon = false, blank = true;
    for (int y = row * kFrameHeight; y < (row + 1) * kFrameHeight; ++y)
      for (int x = 0; x < kFrameWidth; ++x) {
        hasPolygon = hasPolygon || image.pixel(x, y) == polygon;
        blank = blank && image.pixel(x, y) == base;
      }
    EXPECT_EQ(hasPolygon, row < 3) << row;
    EXPECT_EQ(blank, row >= 3) << row;
  }
}

}  // namespace

// The explicit request charts the user it is given, whoever the shared state
// names, and hands its messages back in order instead of showing them.
TEST_F(MakeChartDataTest, ExplicitRequestChartsItsSubjectAndReturnsItsMessages) {
  chartfix::InsertUser(user);
  chartfix::InsertDays(user.userId, {StoredDay("2018/03/12", 5000, "R000000002", 1),
                                     StoredDay("2018/03/13", 5000, "R000000001", 2)});
  SetCurrentUser("U000000404", "");
  SetReceiveUserID("U000000405");
  const ChartSubject subject = ChartSubjectOf("", user.userId, "2018/03/12", "2018/03/18");

  ChartDataResult made = MakeChartDataFor(subject, 200, "2018/03/12", "2018/03/18", interfaceFile, headerFile);
  EXPECT_TRUE(made.made);
  EXPECT_EQ(made.notices, Notices{Notice::Message("CALC-I-0001")});
  EXPECT_NE(Content(interfaceFile).find("5000"), std::string::npos);

  interfaceFile = "unchanged";
  made = MakeChartDataFor(subject, 3, "2018/03/12", "2018/03/18", interfaceFile, headerFile);
  EXPECT_FALSE(made.made);
  EXPECT_EQ(made.notices, Notices{Notice::Message("CALC-C-0002", "MakeDataMain ChartType Err")});
  EXPECT_EQ(interfaceFile, "unchanged");
  EXPECT_TRUE(boxes->Shown().empty());
}

// The day values asked for without a request (as the weight-loss plan asks)
// apply the exclusion settings of the request made last; a request whose user
// is unknown leaves none.
TEST_F(MakeChartDataTest, DayValuesWithoutARequestFollowTheRequestMadeLast) {
  chartfix::InsertUser(user);
  chartfix::InsertDays(user.userId, {StoredDay("2018/03/04", 3000), StoredDay("2018/03/05", 20000),
                                     StoredDay("2018/03/06", 40), StoredDay("2018/03/07", 6000)});
  const auto statuses = [this] {
    std::vector<ChartDayRecord> days;
    EXPECT_EQ(CalcStepActMin(user.userId, "2018/03/04", "2018/03/07", days, kTrue, kFalse), 4);
    std::string s;
    for (const auto& d : days) s += d.DayStatus;
    return s;
  };
  EXPECT_EQ(statuses(), "0000");  // no request made yet

  Setting("REPORT", "EDFA_STARTING_DAY", "1");
  Setting("REPORT", "EDFA_ENDING_DAY", "1");
  Setting("REPORT", "EDFA_LOW_STEP_COUNT", "50");
  EXPECT_EQ(statuses(), "0000");  // settings are read by a request, not by the day values
  std::vector<ChartDayRecord> requestDays;
  std::string path;
  const ChartSubject subject = ChartSubjectOf("", user.userId, "2018/03/04", "2018/03/07");
  ASSERT_TRUE(MakeDataMainFor(subject, 200, "2018/03/04", "2018/03/07", path, requestDays).made);
  EXPECT_EQ(statuses(), "1011");  // first day, 40 steps, last day

  const ChartSubject unknown = ChartSubjectOf("", "U000000404", "2018/03/04", "2018/03/07");
  EXPECT_EQ(MakeDataMainFor(unknown, 200, "2018/03/04", "2018/03/07", path, requestDays).notices,
            Notices{Notice::Message("CALC-C-0001")});
  EXPECT_EQ(statuses(), "0000");
  EXPECT_TRUE(boxes->Shown().empty());
}

TEST(ChartSubject, TheReceiveUserIsChartedWhileADownloadNamesOne) {
  const struct {
    const char* receive;
    const char* charted;
  } cases[] = {{"", "U000000001"}, {"U000000002", "U000000002"}};
  for (const auto& c : cases) {
    const ChartSubject s = ChartSubjectOf(c.receive, "U000000001", "2018/03/01", "2018/03/07");
    EXPECT_EQ(s.userId, c.charted) << c.receive;
    EXPECT_EQ(s.planUserId, "U000000001");  // the plan is always the current user's
    EXPECT_EQ(s.periodFrom + "-" + s.periodTo, "2018/03/01-2018/03/07");
  }
}
