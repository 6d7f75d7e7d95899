/*
 * Runs the start-up as a chain of checks and settings in which each step relies on the ones before
 * it. TerminalLoad checks folders, system and database, lets FirstLoad read the configuration once
 * per program run, then opens the database, prepares the window and shows the first screen. A
 * failed step ends the program and passes false up the chain, so nothing after it runs. Values
 * read from the configuration as text are checked and replaced by defaults when unusable.
 */
#include "mainwin/TerminalStartup.h"

#include <charconv>
#include <optional>
#include <filesystem>
#include <stdexcept>

#include "chartdata/GraphMakeSolen.h"
#include "core/FileSize.h"
#include "core/IniFileAccess.h"
#include "core/OSCheck.h"
#include "core/QVCommon.h"
#include "core/QVFormCommonSln.h"
#include "core/QVIniAccess.h"
#include "core/QVMessageDialog.h"
#include "core/SysInfoCommon.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "db/DBCheck.h"
#include "db/QVCommon_Records.h"
#include "db/QVDBAccess.h"
#include "fs/NativePath.h"
#include "mainwin/SingleInstance.h"
#include "mainwin/StartupFolders.h"
#include "mainwin/TempFolder.h"
#include "seams/DesktopOpen.h"
#include "seams/MessageBoxes.h"
#include "seams/ProgramEnd.h"
#include "seams/ScreenInfo.h"

namespace {

constexpr const char* kForm = "frmTerminal";

void PlainBox(const std::string& text) {
  platform::BoxRequest box;
  box.title = "Vantrel";
  box.text = text;
  platform::GetMessageBoxes().Show(box);
}

// Returns false in every case, so a failed check can end the program and leave its function in one
// statement. An empty key ends it without a message.
bool EndWith(const std::string& key) {
  if (!key.empty()) MessageDialog(key, "", kFalse);
  platform::EndProgram();
  return false;
}

// Accepts a text only when all of it is one number in the range of long: "12" gives 12, while "",
// " 12", "+12" and "12ms" give nothing.
std::optional<long> WholeNumber(const std::string& text) {
  long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Brings relative and absolute spellings of a path to one form so that they can be compared; the
// file need not exist. The error code keeps a failing lookup from throwing.
std::string AbsoluteDatabase(std::string path) {
  if (path.empty()) path = kDefaultDatabasePath;
  std::error_code ec;
  return std::filesystem::weakly_canonical(platform::NativePath(path), ec).string();
}

// The checks ran on the default database and password before config.cnf
// was found; a configuration naming another database or password has that
// one checked too, before it is opened.
bool ConfiguredDatabaseNeedsCheck() {
  return AbsoluteDatabase(Ini_GetDBName()) != AbsoluteDatabase(kDefaultDatabasePath) ||
         !Ini_GetDBPassword().empty();
}

void OpenDamagedDatabaseHelp() {
  const std::string help = GetFullPath(kDamagedDatabaseHelp);
  // Tries again at once, without a pause, until one opening succeeds or the attempts are used up;
  // a failure to the end is not reported.
  for (int attempt = 0; attempt < kHelpOpenAttempts; ++attempt) {
    if (static_cast<std::int16_t>(platform::OpenDocument(help)) > 32) return;
  }
}

void ReadTerminalTexts(TerminalState& state) {
  const std::string ini = GetResourceIniPath();
  state.userListTitle = GetIniString(ini, "USERSELECTION", "CAPTION_USER_SELECT_TITLE");
  state.chartViewTitle = GetIniString(ini, "USERSELECTION", "CAPTION_USER_GRAPH_TITLE");
  state.progressTitle = GetIniString(ini, "TOP", "CAPTION_PRGBAR_TITLE");
  state.progressMessage = GetIniString(ini, "TOP", "CAPTION_PRGBAR_MSG");
}

void PrepareChartLibrary() {
  try {
    GraphMakeSolen::ChartPrepareSolen(Ini_GetChartIniPath());
  } catch (const std::exception& e) {
    // The charts report the missing library when they are drawn.
    WriteTraceLog("2", kForm, std::string("ChartPrepareSolen: ") + e.what());
  }
}

// The steps that run on the first load only; false when the program ended.
bool FirstLoad(TerminalView& view) {
  // A provisional level for the steps before the configuration is read; the configured level
  // replaces it further down.
  SetLogLevel("1");
  // Ends without a message, since the message texts are what failed to load.
  if (LoadMessageResource() == kFalse) return EndWith("");
  if (Ini_InitConfigPath() == kFalse) return EndWith("ZTOP-C-0001");
  if (ConfiguredDatabaseNeedsCheck() && !CheckStartupDatabase()) return false;
  if (Ini_IsLocaleCheck() != kFalse) InitProgramDateFormat();
  SetLanguage(Ini_GetLang());
  view.SpeakLanguage(GetLanguage());
  LoadCommonFormat();
  SetLogLevel(Ini_GetLogLevel());
  // Stands before the splash, the chart library and the migration, so a second instance starts
  // none of them.
  if (!AcquireSingleInstance()) return EndWith("ZTOP-I-0001");
  view.ShowSplash();
  PrepareChartLibrary();
  ShiftOldDatabase();
  return true;
}

// A start-up user no longer found in the database falls through to the user list. There the list
// state is set between the two view calls, because FollowUserListSelection computes the enabling
// from it.
void ShowFirstScreen(TerminalView& view, TerminalState& state, const std::string& startupUser) {
  if (!startupUser.empty()) {
    UserInfo user;
    if (GetUserInfoFromUserId(user, startupUser) != kFalse) {
      SetListState("STATE_USERSELECT");
      view.OpenChartViewOfUser(startupUser, user);
      return;
    }
  }
  SetScreenState("S_USERSELECT");
  SetCurrentGroup(kDefaultGroupId, SearchGroupName(kDefaultGroupId));
  view.ShowUserListScreen(state.userListTitle);
  SetListState("STATE_GROUPSELECT");
  view.FollowUserListSelection();
}

}  // namespace

// Drive and size are supplied twice, built into the fixed text and as named values for the message
// "STRT-C-0001", so a change to either has to be made in both places.
std::string LowDiskSpaceText(const std::string& drive) {
  const std::string size = std::to_string(kRequiredFreeGiB);
  const std::string product = "クオルベル05ソレン";
  const std::string fixed =
      product + "がインストールされているドライブ (" + drive + ") " + "の容量が" +
         size + "GB" + "を下回っているので、起動を中止しました。" + "\r\n" +
         "不要なファイルを削除する等して、ドライブ (" + drive + ") の空き容量を確保した上で" + product +
         "の起動をお願いいたします。";
  return MessageBoxTextOr("STRT-C-0001", fixed, {{"drive", drive}, {"size", size}});
}

bool CheckStartupDatabase() {
  std::string database = Ini_GetDBName();
  if (database.empty()) database = kStartupDatabasePath;
  std::string drive;
  if (IsDiskFreeSpaceEnough(database, kRequiredFreeGiB, drive) == kFalse) {
    PlainBox(LowDiskSpaceText(drive));
    platform::EndProgram();
    return false;
  }
  std::string message;
  // With an empty message, neither the box nor the help document appears, but the program still
  // ends.
  if (CheckDB(message) == kFalse) {
    if (!message.empty()) {
      PlainBox(message);
      OpenDamagedDatabaseHelp();
    }
    platform::EndProgram();
    return false;
  }
  return true;
}

void ShiftOldDatabase() {
  if (Ini_GetShiftDB() == "1") return;
  if (IsFileExist(kPreviousDatabasePath) != kFalse) {
    const std::int32_t pid = StartProgram(Ini_GetShiftDBAppName());
    if (pid == 0) WriteTraceLog("2", kForm, "migration program not started: " + Ini_GetShiftDBAppName());
    WaitForProcess(pid, -1);
  }
  // Written also when no previous database was found or the migration program did not start, so
  // later start-ups return at the first line.
  WriteIniString(GetConfigPath(), "SYSTEM", "SHIFT_DB", "1");
}

int PollingIntervalMs(const std::string& text) {
  const auto value = WholeNumber(text);
  // Accepts 1 to 3600000, one hour at most, which also keeps the cast to int in range. "500" gives
  // 500; "0", "-5" and "3600001" give the default 1000.
  if (value && *value > 0 && *value <= 3600000) return static_cast<int>(*value);
  WriteTraceLog("1", kForm,
                "POLLING_INTERVAL \"" + text + "\" is no interval; " + std::to_string(kDefaultPollingIntervalMs) +
                    " ms used");
  return kDefaultPollingIntervalMs;
}

std::int16_t SortOrderOf(const std::string& text) {
  const auto value = WholeNumber(text);
  // "3" gives 3, while "4", "-1" and an empty text give 0; the result can thus index the four sort
  // commands.
  if (value && *value >= 0 && *value <= 3) return static_cast<std::int16_t>(*value);
  WriteTraceLog("1", kForm, "SORT_ORDER \"" + text + "\" is no sort order; 0 used");
  return 0;
}

bool TerminalLoad(TerminalView& view, TerminalState& state) {
  if (!CheckWritableFolders()) return false;
  if (!CheckOSAtStartup()) return false;
  LoadMessageResourceIfPresent();  // the disk and database stops speak the installed language
  if (!CheckStartupDatabase()) return false;
  // Read once and kept, because the init flag is set further down, only after the database has
  // opened, and the choice of the start-up user still needs the old value.
  const bool firstLoad = GetInitFlag() == kFalse;
  if (firstLoad && !FirstLoad(view)) return false;

  WriteTraceLog("0", kForm, "Form_Load Start");
  SetScreenState("S_TOP");
  view.SetReceiveEnabled(GetDeviceConnected() != kFalse);

  std::string path = Ini_GetDBName();
  std::string password = Ini_GetDBPassword();
  if (QVDB_Open(path, password) != 0) {
    WriteTraceLog("2", "UserSelection: Form_Load", "QVDB_Open Error");
    return EndWith("COMN-C-0002");
  }

  if (firstLoad) {
    SetInitFlag(kTrue);
    const std::string last = Ini_GetLastUserID();
    // The last user is reopened only on the first load; a later load empties the start-up user and
    // so begins with the user list.
    if (!last.empty()) SetStartupUserID(last);
  } else {
    SetStartupUserID("");
  }
  SetCurrentGroup(kDefaultGroupId, SearchGroupName(kDefaultGroupId));
  // Must be set before the first screen, whose rows are sorted by it, and before the sort menu is
  // checked.
  SetSortOrder(SortOrderOf(Ini_GetSortOrder()));
  EmptyTempFolder();
  view.StartSubclass();

  const WindowSizeClass sizeClass = ChooseWindowSizeClass(platform::GetScreenInfo().Screen());
  SetScreenSizeClass(sizeClass.code);
  view.PlaceWindow(MainWindowRect(sizeClass));

  view.SetMenuCaptions();
  view.ApplyCommonLook();
  view.LoadScreenResources();
  // The titles are needed by ShowFirstScreen, so they are read before it.
  ReadTerminalTexts(state);
  state.dateMask = GetDateScreenFormat();

  const std::string startupUser = GetStartupUserID();
  if (GetDeviceConnected() != kFalse) view.SetReceiveEnabled(true);
  view.SetSortMenuCheck(GetSortOrder());
  view.SetListColumns();
  ShowFirstScreen(view, state, startupUser);

  state.pollingIntervalMs = PollingIntervalMs(Ini_GetPollingInterval());
  // Polling begins last, once the first screen and its enabling are in place.
  view.StartPolling(state.pollingIntervalMs);
  return true;
}
