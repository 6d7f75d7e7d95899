// The set-up and the program's start-up over damaged databases and keys:
// each refuses with a message naming the file, and leaves the database and
// its key byte for byte as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <random>

#include "core/QVIniAccess.h"
#include "db/DBCheck.h"
#include "db/DBSetup.h"
#include "db/QVDBAccess.h"
#include "ShellCommand.h"
#include "testsupport/db/MessageLanguage.h"
#include "testsupport/db/TestDatabase.h"
#include "seams/MessageBoxes.h"

namespace fs = std::filesystem;
using vt::test::InstalledDatabase;
using vt::test::ReadFile;
using vt::test::WriteFile;

namespace {

fs::path KeyFile(InstalledDatabase& db) { return db.Tree().Conf() / "deploy.cnf"; }

// The seed is fixed, and the standard defines the output of mt19937, so each run damages the
// database with the same bytes and a failure can be repeated.
std::string RandomBytes(std::size_t n) {
  std::mt19937 random(20261217);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(random() & 0xFF);
  return out;
}

// One way to spoil a complete installation. The name also becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct Damage {
  const char* name;
  std::function<void(InstalledDatabase&)> apply;
  const char* fileNamed;  // the file the messages name: "database" or "key"
};

// For MissingKey and EmptyKeyFile the set-up must name the database, although the key is what is
// wrong; the start-up test asks for the key file separately. EmptyKeyFile is not empty: it holds a
// line that carries no key. WrongKey has a well-formed entry with a key that does not fit.
const Damage kDamages[] = {
    {"RandomBytes", [](InstalledDatabase& db) { WriteFile(db.File(), RandomBytes(8192)); }, "database"},
    {"ZeroBytes", [](InstalledDatabase& db) { WriteFile(db.File(), ""); }, "database"},
    {"Truncated",
     [](InstalledDatabase& db) {
       // The whole file is read before WriteFile replaces it, and its first third is put back, so
       // the start of the file is intact and the rest is gone.
       const std::string whole = ReadFile(db.File());
       WriteFile(db.File(), whole.substr(0, whole.size() / 3));
     },
     "database"},
    {"MissingKey", [](InstalledDatabase& db) { fs::remove(KeyFile(db)); }, "database"},
    {"EmptyKeyFile", [](InstalledDatabase& db) { WriteFile(KeyFile(db), "garbage\n"); }, "database"},
    {"WrongKey", [](InstalledDatabase& db) { WriteFile(KeyFile(db), "[DEPLOY]\nDB_PASSWORD=abcdefgh\n"); }, "key"},
    {"ForeignSqliteFile",
     [](InstalledDatabase& db) {
       // The old file must go first: sqlite3_open would otherwise open it instead of creating a
       // new one. The result is a valid SQLite file that is not the program's database.
       fs::remove(db.File());
       sqlite3* plain = nullptr;
       sqlite3_open(db.File().c_str(), &plain);
       sqlite3_exec(plain, "CREATE TABLE notes(text); INSERT INTO notes VALUES('x')", nullptr, nullptr, nullptr);
       sqlite3_close(plain);
     },
     "database"},
};

class DamagedInstallation : public ::testing::TestWithParam<Damage> {
 protected:
  // The damage comes first and the bytes are recorded after it, so the tests compare with the
  // damaged state and not with the sound installation. For a missing key the absence itself is
  // recorded.
  DamagedInstallation() {
    GetParam().apply(db_);
    databaseBytes_ = ReadFile(db_.File());
    keyExisted_ = fs::exists(KeyFile(db_));
    keyBytes_ = keyExisted_ ? ReadFile(KeyFile(db_)) : "";
  }
  void ExpectUnchanged() {
    EXPECT_EQ(ReadFile(db_.File()), databaseBytes_) << "the database file changed";
    // ASSERT leaves this helper if the key file appeared or vanished, so the bytes are compared
    // only when the file was there before and still is. It does not end the calling test.
    ASSERT_EQ(fs::exists(KeyFile(db_)), keyExisted_) << "a key file appeared or went";
    if (keyExisted_) {
      EXPECT_EQ(ReadFile(KeyFile(db_)), keyBytes_) << "the key file changed";
    }
  }
  // The messages are expected to hold the resolved path. weakly_canonical also accepts a path
  // whose last part does not exist.
  std::string Named() {
    return fs::weakly_canonical(std::string(GetParam().fileNamed) == "key" ? KeyFile(db_) : db_.File()).string();
  }

  InstalledDatabase db_{false};
  std::string databaseBytes_, keyBytes_;
  bool keyExisted_ = false;
};

// Tries three ways in: the install function, the check and the set-up tool as its own process. The
// files are compared after each, so a change is pinned to the step that made it.
TEST_P(DamagedInstallation, SetUpRefusesNamingTheFile) {
  std::string error;
  EXPECT_FALSE(InstallDefaultDatabase(error));
  EXPECT_NE(error.find(Named()), std::string::npos) << error;
  // This is the key written by WrongKey; an error may name the key file but must not quote its
  // content.
  EXPECT_EQ(error.find("abcdefgh"), std::string::npos) << "a key was shown: " << error;
  ExpectUnchanged();

  std::string report;
  EXPECT_FALSE(CheckInstalledDatabase(report));
  // The check has to give only the file name, whereas the install error must hold the full path.
  EXPECT_NE(report.find(db_.File().filename().string()), std::string::npos) << report;
  ExpectUnchanged();

  // The set-up tool, as scripts/run starts it in the installed app/ folder.
  const auto tool = vt::test::RunShellCommand("cd " + vt::test::ShellQuoted(db_.Tree().App().string()) + " && " +
                                              vt::test::ShellQuoted((vt::test::StageDir() / "app/dbsetup").string()) +
                                              " 2>&1");
  // The command joins the error stream to the output, so a message on either one is found below.
  EXPECT_EQ(tool.status, 1) << tool.output;
  EXPECT_NE(tool.output.find(Named()), std::string::npos) << tool.output;
  ExpectUnchanged();
}

TEST_P(DamagedInstallation, StartUpRefusesNamingTheFile) {
  platform::ScopedScriptedBoxes boxes;
  std::string message;
  EXPECT_EQ(CheckDB(message), kFalse);
  EXPECT_EQ(DBConnection(), nullptr);
  // The refusal may arrive in the returned text or in a box, so both are joined before searching.
  std::string shown = message;
  for (const auto& box : boxes->Shown()) shown += box.text;
  // The damaged-database text stands alone; every other refusal names the file.
  if (message != kDamagedDatabaseText) {
    EXPECT_NE(shown.find(db_.File().string()), std::string::npos) << shown;
  }
  // Without a key the key file is what is wrong, and the message names it.
  const std::string name = GetParam().name;
  if (name == "MissingKey" || name == "EmptyKeyFile") {
    EXPECT_NE(shown.find(fs::weakly_canonical(KeyFile(db_)).string()), std::string::npos) << shown;
  }
  ExpectUnchanged();
}

TEST(DatabaseStartUp, WithoutTheSettingsFolderTheMessageNamesTheKeyFile) {
  InstalledDatabase db(false);
  vt::test::ScopedMessages messages(db.Tree(), vt::test::MessageLanguage::Japanese);
  fs::remove_all(db.Tree().Conf());
  platform::ScopedScriptedBoxes boxes;
  std::string message;
  EXPECT_EQ(CheckDB(message), kFalse);
  // ASSERT, because the next line reads the first box and would run past an empty list.
  ASSERT_EQ(boxes->Shown().size(), 1u);
  const std::string& text = boxes->Shown()[0].text;
  const std::string missing =
      MessageText("DBCN-C-0001", {{"file", fs::weakly_canonical(db.Tree().Conf() / "deploy.cnf").string()}});
  // Guards the comparison below: if the lookup gave back the message id instead of its text, a
  // match would prove little.
  EXPECT_NE(missing.rfind("DBCN-C-0001", 0), 0u) << "the resource holds the text";
  EXPECT_NE(text.find(missing), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedInstallation, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Installing over a sound database must succeed and change no byte. The second half opens up the
// permissions of file and folder first, so the private modes found afterwards must come from the
// second install.
TEST(DatabaseSetUp, SoundDatabaseIsKeptAndKeptPrivate) {
  InstalledDatabase db(false);
  const std::string before = ReadFile(db.File());
  const std::string key = ReadFile(KeyFile(db));
  std::string error;
  ASSERT_TRUE(InstallDefaultDatabase(error)) << error;
  EXPECT_EQ(ReadFile(db.File()), before);
  EXPECT_EQ(ReadFile(KeyFile(db)), key);

  ::chmod(db.File().c_str(), 0644);
  ::chmod(db.File().parent_path().c_str(), 0755);
  ASSERT_TRUE(InstallDefaultDatabase(error)) << error;
  db.Open();  // the program's own connection makes the side files
  struct stat st {};
  ASSERT_EQ(::stat(db.File().parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The empty suffix is the database file itself; the other two are SQLite's write-ahead log and
  // its shared-memory index, which exist only once a connection is open.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string file = db.File().string() + suffix;
    ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
  }
}

TEST(DatabaseSetUp, IntegrityCheckKnowsTheCollations) {
  InstalledDatabase db(false);
  std::string report;
  EXPECT_TRUE(CheckInstalledDatabase(report)) << report;
  EXPECT_NE(report.find("ok"), std::string::npos);
}

// With the database gone the set-up would have one to create, but a key file without a key must
// stop it. The file keeps its content and no database appears.
TEST(DatabaseSetUp, KeyFileWithoutKeyIsNeverReplaced) {
  InstalledDatabase db(false);
  fs::remove(db.File());
  WriteFile(KeyFile(db), "[DEPLOY]\n");
  std::string error;
  EXPECT_FALSE(InstallDefaultDatabase(error));
  EXPECT_NE(error.find(fs::weakly_canonical(KeyFile(db)).string()), std::string::npos) << error;
  EXPECT_EQ(ReadFile(KeyFile(db)), "[DEPLOY]\n");
  EXPECT_FALSE(fs::exists(db.File()));
}

}  // namespace
