#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "db/CommonADO.h"
#include "db/CompactDB.h"
#include "testsupport/db/MessageLanguage.h"
#include "testsupport/db/TestDatabase.h"
#include "testsupport/db/UserFixtures.h"
#include "seams/Clock.h"
#include "seams/MessageBoxes.h"

namespace fs = std::filesystem;

namespace {

class RecordingProgress : public CompactProgress {
 public:
  void CountUp(int step) override { steps.push_back(step); }
  void ToMaximum() override { steps.push_back(100); }
  std::vector<int> steps;
};

// A database with users and general data rows, some deleted so that the
// file has free pages to give back; the connection closed as at shutdown.
class CompactDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClock(&clock_);
    for (int i = 1; i <= 40; ++i) {
      char id[16];
      std::snprintf(id, sizeof id, "U%09d", i);
      vt::test::AddUser({id, "G000000001", "First" + std::to_string(i), "", "Last", "Nick", ""});
    }
    db_.Exec("CREATE TABLE SCRATCH (V TEXT)");
    db_.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 2000) "
             "INSERT INTO SCRATCH SELECT printf('%0500d', i) FROM n");
    db_.Exec("DELETE FROM SCRATCH WHERE rowid % 4 <> 0");
    users_ = db_.Scalar("SELECT count(*) FROM [USER]");
    scratch_ = db_.Scalar("SELECT count(*) FROM SCRATCH");
    QVDB_Close();
  }
  void TearDown() override {
    SetCompactFaultForTests({});
    platform::SetClock(nullptr);
  }

  std::string Db() const { return db_.File().string(); }
  bool Exists(const std::string& suffix) const { return fs::exists(Db() + suffix); }
  // The database opens with the configured password and holds every row.
  void ExpectEveryRow() {
    db_.Open();
    EXPECT_EQ(db_.Scalar("SELECT count(*) FROM [USER]"), users_);
    EXPECT_EQ(db_.Scalar("SELECT count(*) FROM SCRATCH"), scratch_);
    EXPECT_EQ(db_.Scalar("SELECT trim(FIRST_NAME) FROM [USER] WHERE USER_ID='U000000017'"), "First17");
    QVDB_Close();
  }

  platform::ManualClock clock_;
  vt::test::InstalledDatabase db_;
  std::string users_, scratch_;
};

unsigned Mode(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

std::set<std::string> FolderFiles(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// A umask for the scope of a test (restored after).
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

}  // namespace

TEST_F(CompactDBTest, LeavesOnlyTheDatabaseAndItsBackupBothOwnerOnly) {
  platform::ScopedScriptedBoxes boxes;
  // The usual umask would make new files readable by everyone; a database
  // of an older installation may be so already.
  ScopedUmask mask(022);
  ::chmod(Db().c_str(), 0644);
  // A run of the program, ended as at a normal quit.
  db_.Open();
  db_.Exec("INSERT INTO SCRATCH VALUES ('last row')");
  QVDB_Close();
  const fs::path folder = db_.File().parent_path();
  std::string path = Db();
  RecordingProgress progress;
  ASSERT_EQ(CompactDB(path, progress), 0);
  EXPECT_EQ(FolderFiles(folder), (std::set<std::string>{"ZOLT.mdb", "ZOLT.mdb.bak"}));
  EXPECT_EQ(Mode(Db()), 0600u);
  EXPECT_EQ(Mode(Db() + ".bak"), 0600u);
  // The next run of the program and the next compaction leave the same.
  db_.Open();
  QVDB_Close();
  ASSERT_EQ(CompactDB(path, progress), 0);
  EXPECT_EQ(FolderFiles(folder), (std::set<std::string>{"ZOLT.mdb", "ZOLT.mdb.bak"}));
  EXPECT_EQ(Mode(Db()), 0600u);
  scratch_ = std::to_string(std::stoi(scratch_) + 1);
  ExpectEveryRow();
}

TEST_F(CompactDBTest, CompactsKeepingABackupAndNoSourceCopy) {
  platform::ScopedScriptedBoxes boxes;
  const auto before = fs::file_size(Db());
  vt::test::WriteFile(Db() + ".org", "stale copy of an earlier run");
  std::string path;  // empty: the default database
  RecordingProgress progress;
  EXPECT_EQ(CompactDB(path, progress), 0);
  EXPECT_EQ(path, "..\\data\\mdb\\ZOLT.mdb");
  EXPECT_EQ(progress.steps, (std::vector<int>{20, 20, 20, 100}));
  EXPECT_TRUE(Exists(""));
  EXPECT_TRUE(Exists(".bak"));
  EXPECT_FALSE(Exists(".org"));
  EXPECT_FALSE(Exists(".compact"));
  EXPECT_LT(fs::file_size(Db()), before);
  EXPECT_GE(clock_.TotalSlept().count(), 100);
  EXPECT_TRUE(boxes->Shown().empty()) << boxes->Shown().front().text;
  ExpectEveryRow();
  // The backup is the database as it was, and opens with the same password.
  fs::rename(Db() + ".bak", Db());
  ExpectEveryRow();
}

TEST_F(CompactDBTest, RowsStillInTheWriteAheadLogAreKept) {
  platform::ScopedScriptedBoxes boxes;
  // A program that ended without closing leaves its last rows in the log
  // beside the file: copies of both, taken while the connection is open.
  db_.Open();
  db_.Exec("PRAGMA wal_autocheckpoint=0");
  db_.Exec("INSERT INTO SCRATCH VALUES ('in the log')");
  const std::string crashed = (db_.File().parent_path() / "CRASHED.mdb").string();
  fs::copy_file(Db(), crashed);
  fs::copy_file(Db() + "-wal", crashed + "-wal");
  QVDB_Close();
  std::string path = crashed;
  RecordingProgress progress;
  ASSERT_EQ(CompactDB(path, progress), 0);
  EXPECT_FALSE(fs::exists(crashed + "-wal"));
  fs::remove(Db());
  fs::rename(crashed, Db());
  scratch_ = std::to_string(std::stoi(scratch_) + 1);
  ExpectEveryRow();
}

TEST_F(CompactDBTest, AFailureAtAnyStepLosesNothing) {
  using vt::test::MessageLanguage;
  const CompactStep steps[] = {CompactStep::Checkpoint, CompactStep::Backup,  CompactStep::SourceCopy,
                               CompactStep::Compact,    CompactStep::Verify,  CompactStep::Replace,
                               CompactStep::RemoveSource};
  const std::string shown = fs::weakly_canonical(db_.File()).string();
  for (MessageLanguage language : {MessageLanguage::Japanese, MessageLanguage::English}) {
    vt::test::ScopedMessages messages(db_.Tree(), language);
    // The message's own words around the step and the reason.
    const std::string shape = MessageText("DBCP-C-0001", {{"step", "\x01"}, {"reason", "\x02"}});
    const std::string head = shape.substr(0, shape.find('\x01'));
    ASSERT_NE(shape.rfind("DBCP-C-0001", 0), 0u) << "the resource holds the message";
    std::set<std::string> texts;
    for (CompactStep failing : steps) {
      SCOPED_TRACE(static_cast<int>(failing));
      platform::ScopedScriptedBoxes boxes;
      SetCompactFaultForTests([failing](CompactStep step) {
        if (step == failing) throw std::runtime_error("disk full");
      });
      std::string path = Db();
      RecordingProgress progress;
      EXPECT_EQ(CompactDB(path, progress), -1);
      ASSERT_EQ(boxes->Shown().size(), 1u);
      // The box says what was being done, then the reason, in the language
      // of the installed messages.
      const std::string& text = boxes->Shown()[0].text;
      EXPECT_EQ(text.rfind(head, 0), 0u) << text;
      EXPECT_NE(text.find(db_.File().filename().string()), std::string::npos) << text;
      EXPECT_EQ(text.substr(text.size() - 11), ": disk full") << text;
      EXPECT_EQ(vt::test::OtherLanguageIn(text, language,
                                          {shown + ".compact", shown + ".org", shown + ".bak", shown, "disk full"}),
                "")
          << text;
      texts.insert(text);
      EXPECT_TRUE(Exists(""));
      EXPECT_FALSE(Exists(".compact"));
      EXPECT_TRUE(progress.steps.empty() || progress.steps.back() != 100);
      SetCompactFaultForTests({});
      ExpectEveryRow();
    }
    EXPECT_EQ(texts.size(), std::size(steps)) << "each step names itself";
  }
}

TEST_F(CompactDBTest, TheDatabaseIsPutBackWhenItWentMissingUnderItsOwnName) {
  platform::ScopedScriptedBoxes boxes;
  // Lost between the source copy and the compaction (another program, a
  // crash of the file system): the source copy becomes the database again.
  SetCompactFaultForTests([this](CompactStep step) {
    if (step != CompactStep::Compact) return;
    fs::remove(Db());
    throw std::runtime_error("database went missing");
  });
  std::string path = Db();
  RecordingProgress progress;
  EXPECT_EQ(CompactDB(path, progress), -1);
  EXPECT_TRUE(Exists(""));
  EXPECT_FALSE(Exists(".org"));
  SetCompactFaultForTests({});
  ExpectEveryRow();
}

TEST_F(CompactDBTest, AMissingDatabaseIsTracedWithoutABox) {
  platform::ScopedScriptedBoxes boxes;
  std::string path = "..\\data\\mdb\\NONE.mdb";
  RecordingProgress progress;
  EXPECT_EQ(CompactDB(path, progress), -1);
  EXPECT_TRUE(boxes->Shown().empty());
  EXPECT_TRUE(progress.steps.empty());
  EXPECT_NE(db_.Tree().Read("log/trace.log").find("DBFile No Exist"), std::string::npos);
}
