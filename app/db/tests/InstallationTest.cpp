// scripts/install puts the built program into the user's installation
// folder; installing again from another build (a clean clone) replaces the
// program files and finds the earlier database, its key and its days.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "db/CommonADO.h"
#include "db/QVDBAccess.h"
#include "ShellCommand.h"
#include "db/tests/UserFixtures.h"

namespace fs = std::filesystem;
using vt::test::ReadFile;
using vt::test::TempDir;
using vt::test::WriteFile;

namespace {

int RunCommand(const std::string& command) { return vt::test::RunShellCommand(command).status; }
std::string Quoted(const fs::path& p) { return vt::test::ShellQuoted(p.string()); }

// Installs the staged tree `stage` into `home` and sets it up as scripts/run does.
int InstallAndSetUp(const fs::path& stage, const fs::path& home) {
  const std::string env = "VANTREL_HOME=" + Quoted(home) + " ";
  const fs::path source = vt::test::SourceDir();
  if (RunCommand(env + "bash " + Quoted(source / "scripts/install") + " " + Quoted(stage) + " 2>/dev/null") != 0) return 1;
  return RunCommand("bash " + Quoted(source / "scripts/run.d/10-database.sh") + " " + Quoted(home) + " 2>&1");
}

unsigned Mode(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// Opens the installed database as the program does, from its app/ folder.
class ProgramConnection {
 public:
  explicit ProgramConnection(const fs::path& home) : previous_(fs::current_path()) {
    ResetSharedStateForTests();
    fs::current_path(home / "app");
    Ini_InitConfigPath();
    std::string path, password;
    opened_ = QVDB_Open(path, password) == 0;
  }
  ~ProgramConnection() {
    QVDB_Close();
    ResetSharedStateForTests();
    fs::current_path(previous_);
  }
  bool Opened() const { return opened_; }
  std::string Scalar(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(DBConnection(), sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return out;
  }

 private:
  fs::path previous_;
  bool opened_ = false;
};

TEST(Installation, ReinstallFromAnotherBuildKeepsTheDatabaseItsKeyAndTheUsersSettings) {
  TempDir temp;
  const fs::path home = temp.Path() / "home" / "vantrel";
  ASSERT_EQ(InstallAndSetUp(vt::test::StageDir(), home), 0);
  EXPECT_TRUE(fs::exists(home / "app" / "Vantrel"));
  EXPECT_EQ(Mode(home / "data" / "mdb"), 0700u);
  EXPECT_EQ(Mode(home / "data" / "mdb" / "ZOLT.mdb"), 0600u);
  EXPECT_EQ(Mode(home / "conf" / "deploy.cnf"), 0600u);
  {
    ProgramConnection db(home);
    ASSERT_TRUE(db.Opened());
    vt::test::AddUser({.id = "U000000001", .first = "Ann", .last = "Lee"});
    ASSERT_EQ(sqlite3_exec(DBConnection(),
                           "INSERT INTO [DAY_MEASUREMENT] ([RECEIVE_ID], [SEQ_NUM], [USER_ID], [MEASUREMENT_DAY]) "
                           "VALUES ('R000000001', '1', 'U000000001', '20261201')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  const std::string key = ReadFile(home / "conf" / "deploy.cnf");
  WriteFile(home / "conf" / "resource.ini", "; changed by the user\n");

  // Another build, as from a clean clone: its own staged tree, a program
  // file of its own and a new shipped chart settings file.
  const fs::path stage = temp.Path() / "clone-stage";
  fs::copy(vt::test::StageDir(), stage, fs::copy_options::recursive);
  fs::remove_all(stage / "data");
  fs::remove(stage / "conf" / "deploy.cnf");
  WriteFile(stage / "app" / "built-from-clone", "");
  const fs::path shipped = stage / "app" / "defaults" / "graph.cnf";
  WriteFile(shipped, ReadFile(shipped) + "\n[NEW_SECTION]\nKEY=1\n");
  ASSERT_EQ(InstallAndSetUp(stage, home), 0);

  EXPECT_TRUE(fs::exists(home / "app" / "built-from-clone")) << "program files replaced";
  EXPECT_EQ(ReadFile(home / "conf" / "deploy.cnf"), key) << "the key is never replaced";
  EXPECT_EQ(ReadFile(home / "conf" / "resource.ini"), "; changed by the user\n") << "the user's change is kept";
  EXPECT_EQ(ReadFile(home / "conf" / "graph.cnf"), ReadFile(shipped))
      << "an unchanged shipped settings file follows the new build";
  ProgramConnection db(home);
  ASSERT_TRUE(db.Opened());
  EXPECT_EQ(db.Scalar("SELECT trim([FIRST_NAME]) FROM [USER] WHERE [USER_ID] = 'U000000001'"), "Ann");
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM [DAY_MEASUREMENT] WHERE [USER_ID] = 'U000000001'"), "1");
}

TEST(Installation, FolderInsideTheBuildIsRefused) {
  const fs::path inside = vt::test::StageDir() / "home";
  const auto refused = vt::test::RunShellCommand("VANTREL_HOME=" + Quoted(inside) + " bash " +
                                                 Quoted(vt::test::SourceDir() / "scripts/install") + " " +
                                                 Quoted(vt::test::StageDir()) + " 2>&1");
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.output.find("inside the build"), std::string::npos) << refused.output;
  std::error_code ec;
  fs::remove_all(inside, ec);
}

}  // namespace
