// scripts/install puts the built program into the user's installation
// folder; installing again from another build (a clean clone) replaces the
// program files and finds the earlier database, its key and its days.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "core/IniFileAccess.h"
#include "core/QVCommon.h"
#include "core/SysInfoCommon.h"
#include "db/CommonADO.h"
#include "db/QVDBAccess.h"
#include "ShellCommand.h"
#include "testsupport/db/UserFixtures.h"

namespace fs = std::filesystem;
using vt::test::ReadFile;
using vt::test::TempDir;
using vt::test::WriteFile;

namespace {

int RunCommand(const std::string& command) { return vt::test::RunShellCommand(command).status; }

// How scripts/install is run: which copy of it, and as whom.
struct Installer {
  fs::path script = vt::test::SourceDir() / "scripts/install";
  std::string asUser;  // a command prefix that switches the user; empty: this one
};

// scripts/install of `stage` into `home`, with what it says (stderr too).
vt::test::CommandResult Install(const fs::path& stage, const fs::path& home, const Installer& installer = {}) {
  return vt::test::RunShellCommand(installer.asUser + "env VANTREL_HOME=" + vt::test::ShellQuoted(home.string()) +
                                   " bash " + vt::test::ShellQuoted(installer.script.string()) + " " +
                                   vt::test::ShellQuoted(stage.string()) + " 2>&1");
}

// A copy of scripts/install with the file it sources, below `where`.
fs::path CopyOfInstallScript(const fs::path& where) {
  const fs::path scripts = where / "scripts";
  fs::create_directories(scripts / "run.d");
  for (const char* file : {"install", "run.d/edition.bash"})
    fs::copy_file(vt::test::SourceDir() / "scripts" / file, scripts / file);
  return scripts / "install";
}

// A staged tree of another build, whose shipped settings `edit` changes.
fs::path AnotherStage(const fs::path& where, const std::function<std::string(std::string)>& editConfig) {
  const fs::path stage = where / "next-stage";
  fs::copy(vt::test::StageDir(), stage, fs::copy_options::recursive);
  fs::remove_all(stage / "data");
  fs::remove(stage / "conf" / "deploy.cnf");
  const fs::path shipped = stage / "app" / "defaults" / "config.cnf";
  WriteFile(shipped, editConfig(ReadFile(shipped)));
  return stage;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error("not in the file: " + from);
  return text.replace(at, from.size(), to);
}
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

TEST(Installation, AnUpgradeAfterTheProgramRanBringsChangedDefaultsAndKeepsTheUsersChange) {
  TempDir temp;
  const fs::path home = temp.Path() / "vantrel";
  ASSERT_EQ(InstallAndSetUp(vt::test::StageDir(), home), 0);
  {
    // The first start writes the program's own values (date formats, the
    // migration done) into config.cnf.
    ProgramConnection program(home);
    ASSERT_TRUE(program.Opened());
    InitProgramDateFormat();
    WriteIniString(GetConfigPath(), "SYSTEM", "SHIFT_DB", "1");
  }
  const fs::path config = home / "conf" / "config.cnf";
  // The user changes one key in an editor.
  WriteFile(config, Replaced(ReadFile(config), "POLLING_INTERVAL=1000", "POLLING_INTERVAL=2500"));

  const fs::path stage = AnotherStage(temp.Path(), [](std::string text) {
    text = Replaced(text, "POLLING_INTERVAL=1000", "POLLING_INTERVAL=1500");
    text = Replaced(text, "SORT_ORDER=0", "SORT_ORDER=2");
    text = Replaced(text, "DATEGRAPH_MDA=%m/%d(%a)", "DATEGRAPH_MDA=%m-%d(%a)");
    return text + "\n[NEW_SECTION]\nNEW_KEY=7\n";
  });
  const auto install = Install(stage, home);
  ASSERT_EQ(install.status, 0) << install.output;
  auto value = [&](const char* section, const char* key) { return GetIniString(config.string(), section, key); };
  EXPECT_EQ(value("SYSTEM", "POLLING_INTERVAL"), "2500") << "the user's change is kept";
  EXPECT_EQ(value("SYSTEM", "SORT_ORDER"), "2") << "an unchanged key follows the new default";
  EXPECT_EQ(value("SYSTEM", "DATEGRAPH_MDA"), "%m-%d(%a)") << "a value the program wrote follows the new default";
  EXPECT_EQ(value("SYSTEM", "SHIFT_DB"), "1") << "a key whose default stayed keeps the program's value";
  EXPECT_EQ(value("NEW_SECTION", "NEW_KEY"), "7");
  EXPECT_NE(install.output.find("Kept your changed values in conf/config.cnf (the shipped ones are in "
                                "app/defaults/config.cnf): [SYSTEM] POLLING_INTERVAL."),
            std::string::npos)
      << install.output;
  EXPECT_EQ(install.output.find("DATEGRAPH_MDA"), std::string::npos) << install.output;
}

// Every file and folder below `root` with its mode and content.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string mode = std::to_string(static_cast<unsigned>(fs::symlink_status(e.path()).permissions()));
    all[fs::relative(e.path(), root).string()] = mode + (e.is_regular_file() ? " " + ReadFile(e.path()) : "");
  }
  return all;
}

TEST(Installation, AnInstallIntoAFolderItCannotWriteChangesNothing) {
  // Root may write anywhere: the install then runs as the unprivileged
  // user "nobody", who owns the installation as its user would. Whatever
  // the modes of the folders above this build, that user reads only its own
  // copies of the install script and the staged tree, in a folder of /tmp
  // that it may enter.
  TempDir temp("/tmp");
  const fs::path home = temp.Path() / "vantrel";
  ASSERT_EQ(InstallAndSetUp(vt::test::StageDir(), home), 0);
  const fs::path stage = AnotherStage(temp.Path(), [](std::string text) { return text + "\n[NEW_SECTION]\nK=1\n"; });
  WriteFile(stage / "app" / "built-from-next", "");
  Installer installer{.script = CopyOfInstallScript(temp.Path())};
  if (::geteuid() == 0) {
    ASSERT_EQ(RunCommand("chown -R 65534:65534 " + Quoted(home)), 0);
    ASSERT_EQ(RunCommand("chmod -R a+rX " + Quoted(stage) + " " + Quoted(installer.script.parent_path()) +
                         " && chmod a+rx " + Quoted(temp.Path())),
              0);
    // Started from that folder too: the test's own may be closed to it.
    installer.asUser = "cd " + Quoted(temp.Path()) + " && setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  struct Case {
    const char* what;
    std::string readOnly;  // made read-only (with what lies below it)
  } cases[] = {
      {"the whole installation", home.string()},
      {"one folder deep in the program files", (home / "app" / "defaults").string()},
      {"the settings folder", (home / "conf").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(RunCommand("chmod -R a-w " + Quoted(c.readOnly)), 0);
    const auto before = Snapshot(home);
    const auto install = Install(stage, home, installer);
    EXPECT_EQ(install.status, 1);
    EXPECT_EQ(install.output, "scripts/install: cannot write " + c.readOnly +
                                  " (make it writable, or choose another VANTREL_HOME); nothing was changed.\n");
    EXPECT_EQ(Snapshot(home), before) << "the installation changed";
    ASSERT_EQ(RunCommand("chmod -R u+w " + Quoted(home)), 0);
  }
  // Writable again, the same install goes through whole.
  const auto install = Install(stage, home, installer);
  EXPECT_EQ(install.status, 0) << install.output;
  EXPECT_TRUE(fs::exists(home / "app" / "built-from-next"));
  EXPECT_EQ(GetIniString((home / "conf" / "config.cnf").string(), "NEW_SECTION", "K"), "1");
  for (const auto& e : fs::directory_iterator(home))
    EXPECT_EQ(e.path().filename().string().rfind(".install", 0), std::string::npos) << e.path();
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
