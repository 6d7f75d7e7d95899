// A download killed (SIGKILL) while it stores leaves every table as it was
// before it. The download runs in a child process that stops at a chosen
// place of the store, says so through a pipe and waits there; the parent
// kills it. After each kill the database passes the set-up tool's check, and
// the next download gives no reset alert and stores exactly what a download
// that was never interrupted stores.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include <QLineEdit>

#include "DownloadFixture.h"
#include "ShellCommand.h"
#include "TempTree.h"
#include "db/CommonADO.h"
#include "device/RecvTransaction.h"
#include "forms/RecvRoad.h"
#include "forms/UserFormDialog.h"

using devimage::Kind;
using vt::test::DownloadTest;

namespace {

namespace fs = std::filesystem;

constexpr char kUser[] = "U000000001";
constexpr char kCpu[] = "DX0001";

devimage::Description Device(int days) {
  devimage::Description d;
  d.kind = Kind::VeroNormal;
  d.cpuNo = kCpu;
  d.days = days;
  d.startDate = {2026, 11, 1};
  d.seed = 7;
  return d;
}

bool TransactionOpen() { return !sqlite3_get_autocommit(DBConnection()); }

// Every row of every table as text, the rows of each table sorted.
std::map<std::string, std::vector<std::string>> DumpTables() {
  sqlite3* db = DBConnection();
  std::vector<std::string> tables;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                     &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  std::map<std::string, std::vector<std::string>> dump;
  for (const std::string& table : tables) {
    std::vector<std::string>& rows = dump[table];
    sqlite3_prepare_v2(db, ("SELECT * FROM [" + table + "]").c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(st); ++c) {
        const auto* text = sqlite3_column_text(st, c);
        row += (text ? "'" + std::string(reinterpret_cast<const char*>(text)) + "'" : std::string("NULL")) + "|";
      }
      rows.push_back(row);
    }
    sqlite3_finalize(st);
    std::sort(rows.begin(), rows.end());
  }
  return dump;
}

// The names of the tables whose rows differ.
std::vector<std::string> DifferingTables(const std::map<std::string, std::vector<std::string>>& a,
                                         const std::map<std::string, std::vector<std::string>>& b) {
  std::vector<std::string> names;
  for (const auto& [table, rows] : a)
    if (!b.count(table) || b.at(table) != rows) names.push_back(table);
  for (const auto& [table, rows] : b)
    if (!a.count(table)) names.push_back(table);
  return names;
}

// Where the child stops: a place of the store and, for a stored day, its
// sequence number.
struct KillPoint {
  const char* name;
  RecvStorePoint point;
  int day;
};

class DownloadKill : public DownloadTest {
 protected:
  // A user whose first download, at the tests' download time, stored the
  // ten days the device held; later downloads go on from its last page.
  void UserWithFirstDownload() {
    RegisterUser(kUser, kCpu);
    clock_.Set(vt::test::DownloadTime());
    PluggedDevice device(devimage::BuildImage(Device(10)).memory);
    ASSERT_EQ(Download(), kTrue) << BoxesText();
    Config("DOWNLOAD", "DOWNLOAD_DATA_RANGE", "1");
  }

  // A download at the tests' download time; true when it was stored.
  bool DownloadNow(const devimage::BuiltImage& image) {
    clock_.Set(vt::test::DownloadTime());
    boxes_.Clear();
    dialogsShown_.clear();
    PluggedDevice device(image.memory);
    return Download() == kTrue;
  }

  // A fresh installed tree, database and shared state.
  void StartOver() {
    TearDown();
    SetUp();
  }

  // Runs the download of `image` in a child process (this test program
  // again, running DownloadKillChild alone in this tree) that stops at
  // `where` and is killed there. True when the child reached the place.
  // With `registerNewUser` the device is bound to nobody and the child
  // registers a new user for it on the way.
  bool KillDownloadAt(const devimage::BuiltImage& image, const KillPoint& where, bool registerNewUser = false) {
    PluggedDevice device(image.memory);
    int ready[2];
    if (pipe(ready) != 0) return false;
    const std::string filter = "--gtest_filter=DownloadKillChild.*";
    const std::string root = db_->Tree().Root().string();
    const std::string point = std::to_string(static_cast<int>(where.point));
    const std::string day = std::to_string(where.day);
    const std::string fd = std::to_string(ready[1]);
    const pid_t pid = fork();
    if (pid == 0) {
      close(ready[0]);
      setenv("VT_KILL_TREE", root.c_str(), 1);
      setenv("VT_KILL_POINT", point.c_str(), 1);
      setenv("VT_KILL_DAY", day.c_str(), 1);
      setenv("VT_KILL_FD", fd.c_str(), 1);
      if (registerNewUser) setenv("VT_KILL_REGISTER", "1", 1);
      execl("/proc/self/exe", "vt_forms_tests", filter.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char reached = 0;
    const bool stopped = poll(&wait, 1, 120000) == 1 && read(ready[0], &reached, 1) == 1;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(ready[0]);
    return stopped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // The set-up tool's integrity check, run in the tree as the installer runs
  // it.
  vt::test::CommandResult CheckWithSetupTool() {
    const fs::path tool = vt::test::StageDir() / "app" / "dbsetup";
    return vt::test::RunShellCommand("cd " + vt::test::ShellQuoted((db_->Tree().Root() / "app").string()) + " && " +
                                     vt::test::ShellQuoted(tool.string()) + " --check 2>&1");
  }
};

TEST_F(DownloadKill, KilledAnywhereLeavesEveryTableAsBeforeAndTheNextDownloadStoresEachDayOnce) {
  // The device holds four days more than the user's first download stored;
  // the follow-up re-reads the day that was in progress then (page 10).
  const devimage::BuiltImage image = devimage::BuildImage(Device(14));

  // What a download never interrupted stores, in a tree of its own.
  UserWithFirstDownload();
  ASSERT_TRUE(DownloadNow(image)) << BoxesText();
  const auto uninterrupted = DumpTables();
  ASSERT_EQ(uninterrupted.at("DAY_MEASUREMENT").size(), 14u);

  StartOver();
  UserWithFirstDownload();
  const auto before = DumpTables();
  ASSERT_EQ(before.at("DAY_MEASUREMENT").size(), 10u);

  const KillPoint points[] = {
      {"history row written, no day read", RecvStorePoint::HistoryWritten, 0},
      {"re-read day stored", RecvStorePoint::DayStored, 1},
      {"third of five days stored", RecvStorePoint::DayStored, 3},
      {"just before the user update", RecvStorePoint::BeforeUserUpdate, 0},
      {"all written, before the commit", RecvStorePoint::BeforeCommit, 0},
  };
  for (const KillPoint& where : points) {
    SCOPED_TRACE(where.name);
    ASSERT_TRUE(KillDownloadAt(image, where));
    EXPECT_EQ(DifferingTables(DumpTables(), before), std::vector<std::string>{});
    const vt::test::CommandResult check = CheckWithSetupTool();
    EXPECT_EQ(check.status, 0) << check.output;
  }

  // The next download goes straight to its days (no reset alert) and stores
  // each day once, as the download that was never interrupted did.
  ASSERT_TRUE(DownloadNow(image)) << BoxesText();
  EXPECT_TRUE(boxes_.Shown().empty()) << BoxesText();
  EXPECT_EQ(dialogsShown_, (std::vector<std::string>{"frmRecvManagement", "frmRecvData"}));
  EXPECT_EQ(DifferingTables(DumpTables(), uninterrupted), std::vector<std::string>{});
}

// A user registered for a new device while its download waits is written
// inside the download's transaction: a kill after the registration leaves no
// user, no binding and no day behind.
TEST_F(DownloadKill, KilledAfterRegisteringTheNewDevicesUserLeavesEveryTableAsBefore) {
  const auto before = DumpTables();
  ASSERT_TRUE(KillDownloadAt(devimage::BuildImage(Device(6)), {"third day stored", RecvStorePoint::DayStored, 3}, true));
  EXPECT_EQ(DifferingTables(DumpTables(), before), std::vector<std::string>{});
  const vt::test::CommandResult check = CheckWithSetupTool();
  EXPECT_EQ(check.status, 0) << check.output;
}

// The download's transaction ends on every way out of the road: after a
// cancel, an error and a success nothing is left open on the connection,
// and the work of other operations runs again in transactions of its own.
TEST_F(DownloadKill, NoWayOutOfADownloadLeavesItsTransactionOpen) {
  RegisterUser(kUser, kCpu);
  const devimage::BuiltImage image = devimage::BuildImage(Device(6));
  {
    PluggedDevice device(image.memory, {"unplug:block=" + std::to_string(vt::test::SlotBlocks(Kind::VeroNormal, 3)[1])});
    EXPECT_EQ(Download(), kFalse);
    EXPECT_FALSE(TransactionOpen());
  }
  {
    PluggedDevice device(image.memory);
    EXPECT_EQ(Download([](QDialog& dialog) {
                if (dialog.objectName() == "frmRecvData") CancelAtProgress(dialog, 2);
              }),
              kFalse);
    EXPECT_FALSE(TransactionOpen());
  }
  EXPECT_EQ(Scalar("SELECT count(*) FROM [DAY_MEASUREMENT]"), "0");
  EXPECT_EQ(Scalar("SELECT count(*) FROM [RECEIVE_HISTORY]"), "0");
  {
    PluggedDevice device(image.memory);
    EXPECT_EQ(Download(), kTrue) << BoxesText();
    EXPECT_FALSE(TransactionOpen());
  }
  EXPECT_EQ(Scalar("SELECT count(*) FROM [DAY_MEASUREMENT]"), "6");
}

// The engine ends a transaction by itself after some failed writes (disk
// full, I/O): a download whose transaction ended on the way stores nothing,
// neither the days written after it nor the user's update.
TEST_F(DownloadKill, ADownloadWhoseTransactionTheEngineEndedStoresNothing) {
  UserWithFirstDownload();
  const auto before = DumpTables();
  SetRecvStorePointHookForTests([](RecvStorePoint point, int day) {
    if (point == RecvStorePoint::DayStored && day == 2) sqlite3_exec(DBConnection(), "ROLLBACK", nullptr, nullptr, nullptr);
  });
  EXPECT_FALSE(DownloadNow(devimage::BuildImage(Device(14))));
  SetRecvStorePointHookForTests({});
  EXPECT_EQ(boxes_.Keys(), (std::vector<std::string>{"DDWN-C-0003", "COMN-C-0001"}));
  EXPECT_EQ(DifferingTables(DumpTables(), before), std::vector<std::string>{});
  EXPECT_FALSE(TransactionOpen());
}

// The child's side of the kill tests: runs the download in the tree the
// parent names, on the device the parent plugged in, and when it reaches the
// named place writes one byte to the parent's pipe and waits to be killed.
// Skipped when run on its own.
TEST(DownloadKillChild, DownloadsAndWaitsToBeKilledAtItsPlace) {
  const char* tree = std::getenv("VT_KILL_TREE");
  if (!tree) GTEST_SKIP() << "started by the DownloadKill tests only";
  const auto where = static_cast<RecvStorePoint>(std::atoi(std::getenv("VT_KILL_POINT")));
  const int day = std::atoi(std::getenv("VT_KILL_DAY"));
  const int pipe = std::atoi(std::getenv("VT_KILL_FD"));

  platform::ManualClock clock;
  clock.Set(vt::test::DownloadTime());
  platform::SetClock(&clock);
  platform::ScriptedMessageBoxes boxes;
  platform::SetMessageBoxes(&boxes);
  ResetSharedStateForTests();
  DX_ResetStateForTests();
  fs::current_path(fs::path(tree) / "app");
  Ini_InitConfigPath();
  SetLanguage("0");
  ResetMessageResourceForTests();
  ASSERT_NE(LoadMessageResource(), kFalse);
  SetResourceIniPath((fs::path(tree) / "conf" / "resource.ini").string());
  std::string path, password;
  ASSERT_EQ(QVDB_Open(path, password), 0);

  SetRecvStorePointHookForTests([&](RecvStorePoint point, int storedDay) {
    if (point != where || storedDay != day) return;
    const char reached = 1;
    if (write(pipe, &reached, 1) != 1) _exit(3);
    for (;;) pause();
  });
  // The new-device road: create a user and register it.
  SetNewDeviceRegistration([] { return ShowUserRegist(); });
  platform::ScopedModalHook hook([](QDialog& dialog) {
    if (std::getenv("VT_KILL_REGISTER")) {
      if (auto* create = dialog.findChild<QPushButton*>("btnCreateUser")) create->click();
      if (auto* name = dialog.findChild<QLineEdit*>("txtFN")) {
        name->setText("Chie");
        dialog.findChild<QPushButton*>("btnUserRegist")->click();
      }
    }
    while (dialog.isVisible()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  });
  RunAutomaticDownload();
  ADD_FAILURE() << "the download ended without passing its place";
}

}  // namespace
