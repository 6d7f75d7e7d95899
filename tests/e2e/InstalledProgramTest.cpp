// The installed program under a real X server: started from a copy of the
// staged tree (as scripts/run starts it), its main window looked at, closed
// with the close box's request, and its shutdown checked in the trace log
// and the database folder.
#include <gtest/gtest.h>

#include "InstalledTree.h"
#include "SampleUsers.h"
#include "ReferencePicture.h"
#include "TiedProcess.h"
#include "X11Session.h"

using namespace e2e;

// The document is read from the staged tree itself, so neither a database nor an X server is
// needed here.
TEST(InstalledProgramTest, TheDamagedDatabaseHelpIsShippedAsAPdf) {
  const std::string pdf = vt::test::ReadFile(vt::test::StageDir() / "help/ERROR_DB.pdf");
  // A search from the back limited to offset 0 can match only at the very start, so the signature
  // further in does not count.
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  // The signature alone would pass the check above; the size limit also rejects an empty shell of
  // a document.
  EXPECT_GT(pdf.size(), 2000u);
}

// COMPACT_DB keeps its staged value here, while the other tests that start the program set it to
// 0, because this one looks at what the shutdown does to the database.
TEST(InstalledProgramTest, StartsShowsTheUserListAndShutsDownThroughTheCloseBox) {
  StagedCopy tree;
  ASSERT_TRUE(tree.MakeDatabase());
  // Both counts are taken before the program starts and compared as text after it has ended. Query
  // reads its key from conf/deploy.cnf, which StagedCopy removes, so it can work only after
  // MakeDatabase.
  const std::string tablesBefore = Query(tree.Root(), "SELECT count(*) FROM sqlite_master");
  // NOT INDEXED makes SQLite go through the table's own rows instead of counting entries of an
  // index. The brackets are needed because GROUP is an SQL keyword.
  const std::string groupsBefore = Query(tree.Root(), "SELECT sum(1) FROM [GROUP] NOT INDEXED");
  ASSERT_EQ(groupsBefore, "2");  // the default and the instructor group
  // The display puts DISPLAY and the Qt platform into this process's environment, so it has to
  // exist before the program is started.
  ProgramDisplay x(1280, 1024);
  ASSERT_TRUE(x.Ok()) << "Xvfb did not start";

  const auto started = std::chrono::steady_clock::now();
  const pid_t program = vt::test::StartTiedProcess({(tree.Root() / "app/Vantrel").string()});
  ASSERT_GT(program, 0);
  const unsigned window = x.WaitForWindow("Vantrel - 利用者一覧", 30s);
  const auto shown = std::chrono::steady_clock::now();
  ASSERT_NE(window, 0u) << "no main window; trace:\n" << vt::test::ReadFile(tree.Root() / "log/trace.log");
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(shown - started).count();
  ::testing::Test::RecordProperty("window_shown_ms", static_cast<int>(ms));
  EXPECT_GE(ms, 3000) << "the splash holds the start-up for its time";

  // The main window as the X server shows it, against the reference picture.
  std::this_thread::sleep_for(700ms);
  // The picture must be taken before the close request below, while the window still exists.
  const QImage shot = x.Grab(window);
  ASSERT_FALSE(shot.isNull());
  const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / "main-window-user-list.png";
  // Saved before the reference is loaded, so a missing or differing reference still leaves this
  // run's picture to look at.
  shot.save(QString::fromStdString(out.string()));
  const fs::path reference = vt::test::SourceDir() / "tests/e2e/data/main-window-user-list.png";
  const QImage expected(QString::fromStdString(reference.string()));
  ASSERT_FALSE(expected.isNull()) << "no reference picture; this run's picture is " << out;
  const double difference = vt::test::MeanDifference(shot, expected);
  // A negative result would slip under the limit of 2.0 below, so it is ruled out separately, with
  // the picture's size in the message.
  EXPECT_GE(difference, 0) << "size " << shot.width() << "x" << shot.height();
  EXPECT_LT(difference, 2.0) << "compare " << out << " with " << reference;

  x.RequestClose(window);
  // RunToEnd gives -1 after a timeout and 128 for a program ended by a signal, so 0 means it
  // exited by itself. The log and the database are read only after this, when the program no
  // longer writes to them.
  EXPECT_EQ(RunToEnd(program, 60s), 0);

  const std::string trace = vt::test::ReadFile(tree.Root() / "log/trace.log");
  const auto load = trace.find("frmTerminal         |Form_Load Start");
  const auto unload = trace.find("frmTerminal         |Form_Unload Start");
  const auto progress = trace.find("frmProgressBar      |Form_Unload Start");
  // The three positions must be known to exist before they are compared: npos is the largest
  // value, so a missing unload line would otherwise count as coming after the load.
  ASSERT_NE(load, std::string::npos) << trace;
  ASSERT_NE(unload, std::string::npos) << trace;
  ASSERT_NE(progress, std::string::npos) << trace;
  EXPECT_LT(load, unload);
  EXPECT_LT(unload, progress);
  EXPECT_EQ(trace.find("|2|"), std::string::npos) << trace;
  EXPECT_TRUE(fs::exists(tree.Database()));
  // The suffix is added to the whole file name, giving ZOLT.mdb.bak. The backup stays beside the
  // database after the shutdown, while no .org file may be left.
  EXPECT_TRUE(fs::exists(tree.Database().string() + ".bak"));
  EXPECT_FALSE(fs::exists(tree.Database().string() + ".org"));
  // The compacted database opens with the installation's key and holds
  // every table and row.
  EXPECT_EQ(Query(tree.Root(), "SELECT count(*) FROM sqlite_master"), tablesBefore);
  EXPECT_EQ(Query(tree.Root(), "SELECT sum(1) FROM [GROUP] NOT INDEXED"), groupsBefore);
  // Query returns only the last printed line; quick_check prints the single line ok when it finds
  // nothing, and otherwise a list of problems.
  EXPECT_EQ(Query(tree.Root(), "PRAGMA quick_check"), "ok");
  EXPECT_EQ(vt::test::ReadFile(tree.Root() / "conf/config.cnf").find("SHIFT_DB=1") != std::string::npos, true);
}

// The user list as the X server shows it in each window-size class and
// language, against the reference pictures.
TEST(InstalledProgramTest, TheUserListInEachSizeClassAndLanguage) {
  // The class is used only to name the picture; the program is given nothing but the screen size.
  struct Case {
    int width, height;
    const char* cls;
    const char* lang;
  } cases[] = {{800, 600, "0", "ja"},   {1024, 768, "1", "ja"}, {1280, 1024, "2", "ja"},
               {800, 600, "0", "en"},   {1024, 768, "1", "en"}, {1280, 1024, "2", "en"}};
  // Each case gets its own tree and X server, both gone at the end of the round, so no settings or
  // users carry over.
  for (const Case& c : cases) {
    // The case 1024x768 in English, for example, gives user-list-class1-en.png, both for the saved
    // picture and for its reference.
    const std::string name = std::string("user-list-class") + c.cls + "-" + c.lang + ".png";
    SCOPED_TRACE(name);
    StagedCopy tree;
    tree.Configure("COMPACT_DB", "0");
    // Set before the script and the program run on this tree; a Japanese case keeps the staged
    // value.
    if (std::string(c.lang) == "en") tree.Configure("LANG", "1");
    const std::string hook = (vt::test::SourceDir() / "scripts/run.d/20-message-language.sh").string();
    ASSERT_EQ(std::system(("bash '" + hook + "' '" + tree.Root().string() + "'").c_str()), 0);
    ASSERT_TRUE(tree.MakeDatabase());
    // Needs the database made above. It stores no last user, unlike AddUserWithDays.
    AddSampleUsers(tree.Root(), std::string(c.lang) == "ja");
    ProgramDisplay x(c.width, c.height);
    ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
    const pid_t program = vt::test::StartTiedProcess({(tree.Root() / "app/Vantrel").string()});
    ASSERT_GT(program, 0);
    // The title depends on the language, so a program started in the wrong one is not found and
    // the wait runs out.
    const unsigned window =
        x.WaitForWindow(std::string(c.lang) == "ja" ? "Vantrel - 利用者一覧" : "Vantrel - User list", 30s);
    ASSERT_NE(window, 0u) << vt::test::ReadFile(tree.Root() / "log/trace.log");
    std::this_thread::sleep_for(700ms);
    const QImage shot = x.Grab(window);
    // Closed before the picture is checked, so the program is ended even when the grab gave
    // nothing.
    x.RequestClose(window);
    EXPECT_EQ(RunToEnd(program, 60s), 0);
    ASSERT_FALSE(shot.isNull());
    const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / name;
    shot.save(QString::fromStdString(out.string()));
    const QImage expected(QString::fromStdString((vt::test::SourceDir() / "tests/e2e/data" / name).string()));
    // One small missing image may change the mean difference too little to be noticed, so the
    // trace is searched for it as well.
    EXPECT_EQ(vt::test::ReadFile(tree.Root() / "log/trace.log").find("image file not found"), std::string::npos);
    // Not a fatal failure: the remaining cases still run and save their pictures.
    if (expected.isNull()) {
      ADD_FAILURE() << "no reference picture; this run's picture is " << out;
      continue;
    }
    const double difference = vt::test::MeanDifference(shot, expected);
    EXPECT_GE(difference, 0) << "size " << shot.width() << "x" << shot.height();
    EXPECT_LT(difference, 2.0) << "compare " << out << " with the reference";
  }
}

// Started on the last user's charts: the chart view with its first chart,
// Evaluation by the week, as the X server shows it.
TEST(InstalledProgramTest, StartsOnTheChartViewOfTheLastUser) {
  StagedCopy tree;
  tree.Configure("COMPACT_DB", "0");
  ASSERT_TRUE(tree.MakeDatabase());
  // Stores 48 days, 2025/02/01 to 2025/03/20, and writes LAST_USER_ID into the tree's settings,
  // which must be there before the program starts.
  AddUserWithDays(tree.Root());
  ProgramDisplay x(1280, 1024);
  ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
  const pid_t program = vt::test::StartTiedProcess({(tree.Root() / "app/Vantrel").string()});
  ASSERT_GT(program, 0);
  // This title belongs to the chart view, so a start on the user list would fail here.
  const unsigned window = x.WaitForWindow("Vantrel - グラフ", 30s);
  ASSERT_NE(window, 0u) << vt::test::ReadFile(tree.Root() / "log/trace.log");
  std::this_thread::sleep_for(1000ms);
  const QImage shot = x.Grab(window);
  x.RequestClose(window);
  EXPECT_EQ(RunToEnd(program, 60s), 0);
  ASSERT_FALSE(shot.isNull());
  const std::string name = "chart-view-last-user.png";
  const fs::path out = fs::path(VT_BINARY_DIR) / "tests" / name;
  shot.save(QString::fromStdString(out.string()));
  const std::string trace = vt::test::ReadFile(tree.Root() / "log/trace.log");
  // The window's title can appear before the chart is drawn; this line shows that a drawing ran to
  // its end.
  EXPECT_NE(trace.find("DrawChart           |Normal END"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("|2|"), std::string::npos) << trace;
  const QImage expected(QString::fromStdString((vt::test::SourceDir() / "tests/e2e/data" / name).string()));
  ASSERT_FALSE(expected.isNull()) << "no reference picture; this run's picture is " << out;
  const double difference = vt::test::MeanDifference(shot, expected);
  EXPECT_GE(difference, 0) << "size " << shot.width() << "x" << shot.height();
  EXPECT_LT(difference, 2.0) << "compare " << out << " with the reference";
}
