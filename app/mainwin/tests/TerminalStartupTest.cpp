/*
 * Runs the program's start-up, whole through TerminalLoad or one step at a time, on a temporary
 * installed tree, and checks what it asked of the window, the message boxes, the desktop and the
 * End hook. A test first arranges files and settings, then starts, then compares the recorded
 * calls, whose order matters. End only counts here, so control comes back to the test after a
 * start that failed. The connection, the program state and the config path are shared by the whole
 * process; a second start within one test therefore has to close and reset them first.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "testsupport/mainwin/MainWindowFixture.h"
#include "RecordingTerminalView.h"
#include "core/IniFileAccess.h"
#include "core/QVIniAccess.h"
#include "db/DBCheck.h"
#include "db/DBSetup.h"
#include "testsupport/db/MessageLanguage.h"
#include "testsupport/db/UserFixtures.h"
#include "fs/NativePath.h"
#include "mainwin/TerminalStartup.h"

namespace fs = std::filesystem;

namespace {

class TerminalStartupTest : public MainWindowFixture {
 public:  // the failure table's arrangements reach in
  // Writes into the config file of the fixture's own tree, not into that of a further tree a test
  // may have set up. It must run before Load to have an effect on that start.
  void SetConfig(const std::string& section, const std::string& key, const std::string& value) {
    WriteIniString(db_.Tree().ConfigFile().string(), section, key, value);
  }
  // True when the start went through to the end, false when it was stopped. Calls pile up in view_
  // from one Load to the next unless the test clears them.
  bool Load() { return TerminalLoad(view_, state_); }
  // An ended start-up: End once, and nothing of the window's unload ran.
  void ExpectEndedWithoutUnload() {
    EXPECT_EQ(end_->calls, 1);
    for (const auto& call : view_.calls) {
      EXPECT_NE(call, "StopPolling");
      EXPECT_NE(call, "EndSubclass");
      // rfind with position 0 matches only at the beginning, which is needed because the recorded
      // entry carries its interval, as in "StartPolling 1000".
      EXPECT_NE(call.rfind("StartPolling", 0), 0u);
    }
    EXPECT_FALSE(Traced("Form_Unload Start"));
  }
  std::vector<std::string> Keys() { return boxes_->Keys(); }

  RecordingTerminalView view_;
  TerminalState state_;
  // Descriptor of the lock file while a test plays the other instance, -1 otherwise. It has to
  // stay open during Load, since closing it gives up the lock.
  int otherInstance_ = -1;
};

}  // namespace

TEST_F(TerminalStartupTest, AFullStartShowsTheUserListAndStartsPolling) {
  // One file directly in temp/ and one in a subfolder, to tell a flat clean-up from a recursive
  // one.
  db_.Tree().Write("temp/old.txt", "x");
  db_.Tree().Write("temp/keep/inner.txt", "x");
  ASSERT_TRUE(Load());
  EXPECT_EQ(end_->calls, 0);
  EXPECT_TRUE(boxes_->Shown().empty());
  // The full sequence is compared, so an extra, missing or moved call fails. Polling comes last,
  // when the list is already up. Counted from 0, ShowUserList is entry 9, the place the next test
  // looks at for the first screen.
  const std::vector<std::string> expected = {"SpeakLanguage 0",
                                             "ShowSplash",
                                             "StartSubclass",
                                             "PlaceWindow",
                                             "SetMenuCaptions",
                                             "ApplyCommonLook",
                                             "LoadScreenResources",
                                             "SetSortMenuCheck 0",
                                             "SetListColumns",
                                             "ShowUserList Vantrel - 利用者一覧",
                                             "FollowUserListSelection",
                                             "StartPolling 1000"};
  EXPECT_EQ(view_.calls, expected);
  EXPECT_EQ(GetScreenState(), "S_USERSELECT");
  EXPECT_EQ(GetListState(), "STATE_GROUPSELECT");
  EXPECT_EQ(GetCurrentGroupID(), "G000000001");
  EXPECT_EQ(GetInitFlag(), kTrue);
  EXPECT_EQ(GetScreenSizeClass(), "2");
  EXPECT_EQ(state_.progressTitle, "Vantrel");
  EXPECT_FALSE(state_.progressMessage.empty());
  EXPECT_EQ(state_.pollingIntervalMs, 1000);
  EXPECT_FALSE(view_.receiveEnabled);
  EXPECT_TRUE(Traced("frmTerminal") && Traced("Form_Load Start"));
  // The migration ran at most once: SHIFT_DB is now "1".
  EXPECT_EQ(Ini_GetShiftDB(), "1");
  // Only the files directly in temp/ are deleted.
  EXPECT_FALSE(fs::exists(db_.Tree().Root() / "temp/old.txt"));
  EXPECT_TRUE(fs::exists(db_.Tree().Root() / "temp/keep/inner.txt"));
  // The connection stays open for the run.
  EXPECT_EQ(db_.Scalar("SELECT GROUP_ID FROM [GROUP] WHERE GROUP_ID='G000000001'"), "G000000001");
}

TEST_F(TerminalStartupTest, TheLastUserOpensTheChartViewWhileStillStored) {
  // Opened only to store the user; closed again because Load makes its own connection.
  db_.Open();
  vt::test::AddUser({"U000000005", "G000000001", "Eva", "", "Lund", "Evi", ""});
  QVDB_Close();
  SetConfig("OTHER", "LAST_USER_ID", "U000000005");
  ASSERT_TRUE(Load());
  EXPECT_EQ(view_.calls[9], "OpenChartView U000000005");
  EXPECT_EQ(GetListState(), "STATE_USERSELECT");

  // Not saved (SAVE_LAST_USER 0) or no longer stored: the user list.
  for (auto [save, id] : {std::pair{"0", "U000000005"}, std::pair{"1", "U000000077"}}) {
    // The start before left the connection open and the state filled; both are undone so that this
    // Load begins like a new run.
    QVDB_Close();
    ResetProgramState();
    SetConfigPath("");
    // Each pair fails for one reason only: with "0" the user is still stored but must not be used,
    // with "1" the setting allows it but the user does not exist.
    SetConfig("OTHER", "SAVE_LAST_USER", save);
    SetConfig("OTHER", "LAST_USER_ID", id);
    // Without this the calls of the earlier start would still occupy entry 9.
    view_.calls.clear();
    ASSERT_TRUE(Load());
    EXPECT_EQ(view_.calls[9], "ShowUserList Vantrel - 利用者一覧") << save << " " << id;
  }
}

TEST_F(TerminalStartupTest, StartUpFailuresShowTheirMessageAndEndOnce) {
  struct Case {
    const char* name;
    // Gets the test, for its view and lock descriptor, and the tree of this pass, whose files it
    // breaks.
    std::function<void(TerminalStartupTest&, vt::test::InstalledDatabase&)> arrange;
    std::string expectedKey;   // message key of the box ("" for a plain box)
    std::string expectedText;  // text of a plain box, when checked
  };
  const std::vector<Case> cases = {
      {"unsupported system", [](TerminalStartupTest&, vt::test::InstalledDatabase&) { setenv("TAVO_X64_CHECK_RESULT", "6031", 1); }, "",
       "お使いのコンピュータのOSが対応OSではないため、起動を中止します。\r\n対応OSは、Windows XP/Vista/7/8/8.1です。"},
      {"too little free space",
       [](TerminalStartupTest&, vt::test::InstalledDatabase&) {
         // 8482560409 bytes are about 7.9 GiB, which counts as 7 and misses the required 8. The
         // answer is the same for whatever path is asked.
         SetFreeSpaceQueryForTests([](const std::string&) { return std::optional<std::uint64_t>(8482560409ull); });
       },
       "", ""},
      {"database cannot be opened", [](TerminalStartupTest&, vt::test::InstalledDatabase& db) { fs::remove(db.File()); }, "", ""},
      {"database damaged",
       [](TerminalStartupTest&, vt::test::InstalledDatabase& db) {
         // The file stays a database that opens, so the start gets past opening and stops at the
         // check of its contents.
         db.Open();
         db.Exec("DROP TABLE [USER]");
         QVDB_Close();
       },
       "", kDamagedDatabaseText},
      {"message resource missing", [](TerminalStartupTest&, vt::test::InstalledDatabase& db) { fs::remove(db.Tree().App() / "ZOLT.res"); }, "",
       ""},
      {"config.cnf missing", [](TerminalStartupTest&, vt::test::InstalledDatabase& db) { fs::remove(db.Tree().ConfigFile()); }, "ZTOP-C-0001",
       ""},
      {"chart scale file missing",
       [](TerminalStartupTest&, vt::test::InstalledDatabase& db) { fs::remove(db.Tree().Conf() / "chartscale.ini"); }, "ZTOP-C-0001", ""},
      {"second instance",
       [](TerminalStartupTest& t, vt::test::InstalledDatabase& db) {
         const std::string lock = (db.Tree().Conf() / "vantrel.lock").string();
         // flock conflicts between separate opens of a file even within one process, so the test
         // itself can hold the lock as the other instance.
         t.otherInstance_ = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
         ::flock(t.otherInstance_, LOCK_EX);
       },
       "ZTOP-I-0001", ""},
      {"connection fails",
       [](TerminalStartupTest& t, vt::test::InstalledDatabase& db) {
         // The file is moved away only at the splash, after the start-up check of the database has
         // passed. Moved earlier, it would end in the plain box of the "cannot be opened" case
         // instead of a failed connection.
         t.view_.onSplash = [&db] { fs::rename(db.File(), db.File().string() + ".away"); };
       },
       "COMN-C-0002", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tree for each pass, so the damage done by one case never reaches the next.
    vt::test::InstalledDatabase tree(false);  // the current folder is its app/ meanwhile
    QVDB_Close();
    ResetProgramState();
    SetConfigPath("");
    boxes_->Clear();
    end_->calls = 0;
    // A fresh view drops the recorded calls and also the onSplash hook an earlier case may have
    // set.
    view_ = RecordingTerminalView();
    // Must follow the resets: they would close a connection or wipe a hook that the arrangement
    // has just set up.
    c.arrange(*this, tree);
    EXPECT_FALSE(Load());
    ExpectEndedWithoutUnload();
    ASSERT_FALSE(boxes_->Shown().empty());
    // The last box is the one compared; an empty key stands for a plain box without a message key.
    EXPECT_EQ(boxes_->Shown().back().key, c.expectedKey);
    if (!c.expectedText.empty()) {
      EXPECT_EQ(boxes_->Shown().back().text, c.expectedText);
    }
    // name is a char pointer, so one side is made a std::string to compare the text and not the
    // addresses.
    if (c.name == std::string("connection fails")) {
      EXPECT_NE(tree.Tree().Read("log/trace.log").find("QVDB_Open Error"), std::string::npos);
    }
    // The environment variable and the free-space hook outlive the pass. They are put back, the
    // space to an ample 100 GiB, so that the next case meets only its own failure.
    unsetenv("TAVO_X64_CHECK_RESULT");
    SetFreeSpaceQueryForTests([](const std::string&) { return std::optional<std::uint64_t>(100ull << 30); });
    // Closing the descriptor also releases the lock.
    if (otherInstance_ >= 0) ::close(otherInstance_);
    otherInstance_ = -1;
  }
}

// The two start-up stops that come before the settings are read speak the
// installed message language, with the Japanese texts word for word.
TEST_F(TerminalStartupTest, StartUpStopsSpeakTheInstalledLanguage) {
  using vt::test::MessageLanguage;
  struct Case {
    const char* name;
    std::function<void(vt::test::InstalledDatabase&)> arrange;
  };
  const std::vector<Case> cases = {
      {"too little free space",
       [](vt::test::InstalledDatabase&) {
         SetFreeSpaceQueryForTests([](const std::string&) { return std::optional<std::uint64_t>(8482560409ull); });
       }},
      {"database damaged",
       [](vt::test::InstalledDatabase& db) {
         db.Open();
         db.Exec("DROP TABLE [USER]");
         QVDB_Close();
       }},
  };
  for (const MessageLanguage language : {MessageLanguage::Japanese, MessageLanguage::English}) {
    for (const Case& c : cases) {
      const bool english = language == MessageLanguage::English;
      SCOPED_TRACE(std::string(c.name) + (english ? " (English)" : " (Japanese)"));
      vt::test::InstalledDatabase tree(false);
      QVDB_Close();
      ResetProgramState();
      SetConfigPath("");
      boxes_->Clear();
      end_->calls = 0;
      // The tree comes with the Japanese resource; overwriting it before the start is what makes
      // the installation English.
      if (english) tree.Tree().Write("app/ZOLT.res", vt::test::ReadFile(std::string(VT_STAGE_DIR) + "/app/lang/en/ZOLT.res"));
      c.arrange(tree);
      EXPECT_FALSE(Load());
      // Stops here unless there is exactly one box, since its text is read next.
      ASSERT_EQ(boxes_->Shown().size(), 1u);
      const std::string text = boxes_->Shown()[0].text;
      // Expects no text of the other language; "GB" is exempted because the Japanese message
      // contains it in "8GB".
      EXPECT_EQ(vt::test::OtherLanguageIn(text, language, {"GB"}), "") << text;
      if (c.name == std::string("database damaged") && !english) {
        EXPECT_EQ(text, kDamagedDatabaseText);
      }
      if (c.name == std::string("too little free space")) {
        std::string drive;
        // Called for the drive it fills in, not for its result: the name depends on where the
        // temporary tree lies and cannot be written into the expected text.
        IsDiskFreeSpaceEnough(tree.File().string(), 8, drive);
        if (!english) {
          EXPECT_EQ(text, "クオルベル05ソレンがインストールされているドライブ (" + drive +
                              ") の容量が8GBを下回っているので、起動を中止しました。\r\n"
                              "不要なファイルを削除する等して、ドライブ (" + drive +
                              ") の空き容量を確保した上でクオルベル05ソレンの起動をお願いいたします。");
        }
        // For English only the drive in brackets and the line break are required, not the exact
        // wording.
        EXPECT_NE(text.find("(" + drive + ")"), std::string::npos) << text;
        EXPECT_NE(text.find("\r\n"), std::string::npos) << text;
      }
      SetFreeSpaceQueryForTests([](const std::string&) { return std::optional<std::uint64_t>(100ull << 30); });
      // A resource already loaded could otherwise serve the next pass, and the English round
      // follows the Japanese one.
      ResetMessageResourceForTests();
    }
  }
}

TEST_F(TerminalStartupTest, AFolderItCannotWriteStopsTheStartBeforeAnythingElse) {
  struct Case {
    const char* folder;
    bool readOnly;  // read-only folder; otherwise a file stands in its place
  };
  // With a plain file under the folder's name, the folder can neither be written to nor be
  // created.
  std::vector<Case> cases = {{"data/mdb", false}, {"temp", false}, {"log", false}};
  // Root may write into any folder whatever its mode.
  if (::geteuid() != 0) cases.push_back({"temp", true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    ResetProgramState();
    boxes_->Clear();
    end_->calls = 0;
    view_ = RecordingTerminalView();
    const fs::path folder = db_.Tree().Root() / c.folder;
    const fs::path away = folder.string() + ".away";
    if (c.readOnly) {
      // Reading and entering stay allowed, so only an attempt to write reveals the problem.
      fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    } else {
      fs::rename(folder, away);
      vt::test::WriteFile(folder, "");
    }
    EXPECT_FALSE(Load());
    ExpectEndedWithoutUnload();
    EXPECT_TRUE(view_.calls.empty()) << "the window was touched first";
    EXPECT_EQ(Keys(), std::vector<std::string>{"ZTOP-C-0003"});
    ASSERT_FALSE(boxes_->Shown().empty());
    // The box must name the folder concerned; the canonical form is used because the temporary
    // path may contain links.
    EXPECT_NE(boxes_->Shown()[0].text.find(fs::weakly_canonical(folder).string()), std::string::npos)
        << boxes_->Shown()[0].text;
    // All cases share the fixture's tree, and temp may come up twice, so each pass puts its folder
    // back.
    if (c.readOnly) {
      fs::permissions(folder, fs::perms::owner_all);
    } else {
      fs::remove(folder);
      fs::rename(away, folder);
    }
  }
}

TEST_F(TerminalStartupTest, TooLittleFreeSpaceNamesTheDriveInTheFixedText) {
  // 7.9 GiB fails, 8.9 GiB passes: whole GiB are compared.
  SetFreeSpaceQueryForTests([](const std::string&) { return std::optional<std::uint64_t>(8482560409ull); });
  EXPECT_FALSE(CheckStartupDatabase());
  ASSERT_EQ(boxes_->Shown().size(), 1u);
  const std::string& text = boxes_->Shown()[0].text;
  // Here the drive is given as a path, hence the slash right after the bracket; position 0 ties
  // the match to the start of the text.
  EXPECT_EQ(text.rfind("クオルベル05ソレンがインストールされているドライブ (/", 0), 0u);
  EXPECT_NE(text.find("の容量が8GBを下回っているので、起動を中止しました。\r\n"), std::string::npos);
  // About 8.9 GiB, counted as 8, which just meets the limit.
  SetFreeSpaceQueryForTests([](const std::string&) { return std::optional<std::uint64_t>(9556302233ull); });
  EXPECT_TRUE(CheckStartupDatabase());
}

TEST_F(TerminalStartupTest, ADamagedDatabaseOpensTheHelpDocumentUpToTenTimes) {
  db_.Open();
  db_.Exec("DROP TABLE [USER]");
  QVDB_Close();
  const std::string help = GetFullPath("../help/ERROR_DB.pdf");
  // One try more than the failures, capped at ten: 0 gives 1 open, 3 gives 4, 10 and 12 both give
  // 10.
  for (int failures : {0, 3, 10, 12}) {
    SCOPED_TRACE(failures);
    desktop_->opened.clear();
    // That many opens are scripted to fail; an open after them succeeds and ends the tries.
    desktop_->script.assign(failures, platform::kOpenFailed);
    end_->calls = 0;
    EXPECT_FALSE(CheckStartupDatabase());
    // The program ends once whether or not the document could be shown.
    EXPECT_EQ(end_->calls, 1);
    EXPECT_EQ(desktop_->opened.size(), static_cast<std::size_t>(std::min(failures + 1, 10)));
    EXPECT_EQ(desktop_->opened.front(), help);
  }
  // Ties the path to the tree itself, as the comparisons above only show that both sides resolve
  // it alike.
  EXPECT_EQ(fs::path(help), fs::weakly_canonical(db_.Tree().Root() / "help/ERROR_DB.pdf"));
}

TEST_F(TerminalStartupTest, AConfiguredDatabaseElsewhereIsCheckedBeforeItIsOpened) {
  // The default database is sound; the configured one is damaged.
  std::string error;
  // Built from the tree's own schema, so that the table dropped below is its only defect.
  ASSERT_TRUE(CreateInstalledDatabase("..\\data\\mdb\\OTHER.mdb", DefaultDatabasePassword(),
                                      vt::test::ReadFile(db_.Tree().App() / "schema.sql"), error))
      << error;
  {
    sqlite3* other = nullptr;
    std::string detail;
    // Opened through SQLite directly, which leaves the program's own connection out of it; it is
    // closed again before Load checks the file.
    ASSERT_EQ(OpenKeyedDatabase(platform::NativePath("..\\data\\mdb\\OTHER.mdb"), DefaultDatabasePassword(),
                                KeyedOpen::Existing, other, detail),
              SQLITE_OK);
    sqlite3_exec(other, "DROP TABLE [USER]", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
  }
  SetConfig("SYSTEM", "DB_NAME", "..\\data\\mdb\\OTHER.mdb");
  EXPECT_FALSE(Load());
  EXPECT_EQ(end_->calls, 1);
  ASSERT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_EQ(boxes_->Shown()[0].text, kDamagedDatabaseText);
  // One open is enough, as no failure is scripted.
  EXPECT_EQ(desktop_->opened.size(), 1u);
}

TEST_F(TerminalStartupTest, SettingsWithoutAUsableNumberGetSaneDefaults) {
  struct Case {
    // Only a whole positive number counts: "12x" is refused although it starts with digits, and
    // falls back to 1000.
    const char* text;
    int interval;
  } intervals[] = {{"250", 250}, {"", 1000}, {"abc", 1000}, {"0", 1000}, {"-5", 1000}, {"12x", 1000}};
  Ini_InitConfigPath();  // the trace goes to this tree's log
  for (const auto& c : intervals) EXPECT_EQ(PollingIntervalMs(c.text), c.interval) << c.text;
  EXPECT_TRUE(Traced("POLLING_INTERVAL \"abc\" is no interval; 1000 ms used"));
  struct Sort {
    // Orders run from 0 to 3, so 4 falls back to 0 just as text without a number does.
    const char* text;
    std::int16_t order;
  } orders[] = {{"0", 0}, {"3", 3}, {"4", 0}, {"", 0}, {"x", 0}};
  for (const auto& c : orders) EXPECT_EQ(SortOrderOf(c.text), c.order) << c.text;

  // The same fallback through a whole start, next to a valid sort order that has to survive it.
  SetConfig("SYSTEM", "POLLING_INTERVAL", "");
  SetConfig("SYSTEM", "SORT_ORDER", "2");
  ASSERT_TRUE(Load());
  EXPECT_EQ(view_.calls.back(), "StartPolling 1000");
  EXPECT_EQ(GetSortOrder(), 2);
  SetConfigPath("");
}

TEST_F(TerminalStartupTest, TheTempFolderIsEmptiedOnlyInsideTheInstalledTree) {
  vt::test::TempDir outside;
  vt::test::WriteFile(outside.Path() / "precious.txt", "keep");
  // Emptying temp/ may remove this link but must not follow it to the file outside.
  fs::create_symlink(outside.Path() / "precious.txt", db_.Tree().Root() / "temp/link.txt");
  ASSERT_TRUE(Load());
  // symlink_status looks at the link itself, so a link left behind with its target gone would be
  // noticed too.
  EXPECT_FALSE(fs::exists(fs::symlink_status(db_.Tree().Root() / "temp/link.txt")));
  EXPECT_TRUE(fs::exists(outside.Path() / "precious.txt"));

  // temp/ itself a link elsewhere: nothing is deleted there.
  fs::remove_all(db_.Tree().Root() / "temp");
  fs::create_directory_symlink(outside.Path(), db_.Tree().Root() / "temp");
  // Second start in this test, so the first one's connection and state are cleared away.
  QVDB_Close();
  ResetProgramState();
  SetConfigPath("");
  ASSERT_TRUE(Load());
  EXPECT_TRUE(fs::exists(outside.Path() / "precious.txt"));
}

TEST_F(TerminalStartupTest, ThePreviousVersionsDatabaseIsMigratedOnceAndWaitedFor) {
  Ini_InitConfigPath();
  // The previous version's database, where this system finds that path.
  const fs::path old = db_.Tree().App() / platform::NativePath(kPreviousDatabasePath);
  // Any content will do, since the script below never reads the file.
  vt::test::WriteFile(old, "old database");
  const fs::path marker = db_.Tree().Root() / "temp/migrated";
  const fs::path migrate = db_.Tree().Root() / "migrate.sh";
  // The pause makes waiting visible: a start that did not wait would return about 0.3 seconds
  // before the marker exists.
  vt::test::WriteFile(migrate, "#!/bin/sh\nsleep 0.3\necho done > '" + marker.string() + "'\n");
  // Includes the execute right, without which the script could not be started.
  fs::permissions(migrate, fs::perms::owner_all);
  SetConfig("SYSTEM", "SHIFT_DB_APPNAME", migrate.string());

  ShiftOldDatabase();
  EXPECT_TRUE(fs::exists(marker)) << "start-up waits until the migration program has ended";
  EXPECT_EQ(Ini_GetShiftDB(), "1");

  // Once done, the old path is not even looked at again.
  fs::remove(marker);
  ShiftOldDatabase();
  EXPECT_FALSE(fs::exists(marker));

  // A migration program that cannot be started is traced; SHIFT_DB is set.
  SetConfig("SYSTEM", "SHIFT_DB", "0");
  SetConfig("SYSTEM", "SHIFT_DB_APPNAME", "..\\nowhere\\ShiftDB");
  ShiftOldDatabase();
  // Set even after the failed launch, so later starts do not try again.
  EXPECT_EQ(Ini_GetShiftDB(), "1");
  EXPECT_TRUE(Traced("migration program not started"));
  SetConfigPath("");
}
