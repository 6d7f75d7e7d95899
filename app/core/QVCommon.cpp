// Program-wide shared state. One instance for the whole run; only the
// program's one thread touches it, so there is no locking.
#include "core/QVCommon.h"
#include "seams/StateReset.h"

namespace {

// The initialisers here are the start-up values: strings empty, flags kFalse, numbers 0.
// ResetSharedStateForTests assigns a fresh SharedState, so a new number or flag without an
// initialiser would have no defined start value in review of either path.
struct SharedState {
  std::string screenState;
  std::string listState;
  Flag initFlag = kFalse;
  std::string startupUserId;
  Flag deviceConnected = kFalse;
  Flag dialogOpen = kFalse;
  Flag userEditing = kFalse;
  std::int16_t userListBusy = 0;
  std::string configPath;
  std::string resourceIniPath;
  std::string dxMetsIniPath;
  Flag autoReceiving = kFalse;
  UserInfo deviceUser;
  std::string receiveUserId;
  std::string receiveCpuNo;
  std::string receiveRawFile;
  std::string receiveId;
  std::int16_t receiveKind = 0;
  std::int16_t sortOrder = 0;
  std::string chartFrom;
  std::string chartTo;
  std::string groupId;
  std::string groupName;
  std::string userId;
  std::string userName;
  std::string callerForm;
  std::string language;
  std::string rememberedPrinterName;
  std::string screenSizeClass;
};

// Built at the first call, so code that runs during the static initialisation of another source
// file can already use it, whatever the order of initialisation. It hands out a reference, and the
// setters write straight into the one object.
SharedState& State() {
  static SharedState state;
  return state;
}

}  // namespace

// The name is stored unchecked. A text other than the three literals compared below makes all
// three screen tests give kFalse, as does the empty start-up text.
void SetScreenState(const std::string& state) { State().screenState = state; }
std::string GetScreenState() { return State().screenState; }
// The screen-state tests compare exactly: letter case counts.
Flag IsScreenUserSelect() { return ToFlag(State().screenState == "S_USERSELECT"); }
// The whole text must match, so "S_JOBSELECT" does not count as "S_JOB" although it begins with
// it.
Flag IsScreenJob() { return ToFlag(State().screenState == "S_JOB"); }
Flag IsScreenJobSelect() { return ToFlag(State().screenState == "S_JOBSELECT"); }

void SetListState(const std::string& state) { State().listState = state; }
std::string GetListState() { return State().listState; }

void SetInitFlag(Flag f) { State().initFlag = f; }
Flag GetInitFlag() { return State().initFlag; }

void SetStartupUserID(const std::string& id) { State().startupUserId = id; }
std::string GetStartupUserID() { return State().startupUserId; }

void SetDeviceConnected(Flag f) { State().deviceConnected = f; }
Flag GetDeviceConnected() { return State().deviceConnected; }

void SetDialogOpen(Flag f) { State().dialogOpen = f; }
Flag GetDialogOpen() { return State().dialogOpen; }
// Any value other than 0 counts as a dialog open.
Flag IsNoDialogOpen() { return ToFlag(State().dialogOpen == 0); }

void SetUserEditing(Flag f) { State().userEditing = f; }
Flag GetUserEditing() { return State().userEditing; }

void ClearUserListBusy() { State().userListBusy = 0; }
std::int16_t GetUserListBusy() { return State().userListBusy; }
// Any value other than 0 counts as busy, a negative one included.
Flag IsUserListBusy() { return ToFlag(State().userListBusy != 0); }

// The Ini_ operations that touch config.cnf ask for this path at each call, so it has to be set
// before the first of them; a later change takes effect at the next read or write.
void SetConfigPath(const std::string& path) { State().configPath = path; }
std::string GetConfigPath() { return State().configPath; }
// LoadCommonFormat, GetIniCaption and GetIniBackColor read from this path and need it set
// beforehand. The common look is not reloaded when the path changes; captions and colours follow
// at their next read.
void SetResourceIniPath(const std::string& path) { State().resourceIniPath = path; }
std::string GetResourceIniPath() { return State().resourceIniPath; }
void SetDXMetsIniPath(const std::string& path) { State().dxMetsIniPath = path; }

void SetAutoReceiving(Flag f) { State().autoReceiving = f; }
Flag GetAutoReceiving() { return State().autoReceiving; }

void SetDeviceUserInfo(const UserInfo& info) { State().deviceUser = info; }
// Overwrites the caller's whole record. Before the first SetDeviceUserInfo that is a
// default-constructed UserInfo, with nothing to tell the caller that no user was set.
void GetDeviceUserInfo(UserInfo& info) { info = State().deviceUser; }

void SetReceiveUserID(const std::string& id) { State().receiveUserId = id; }
std::string GetReceiveUserID() { return State().receiveUserId; }
void SetReceiveCPUNo(const std::string& cpu) { State().receiveCpuNo = cpu; }
std::string GetReceiveCPUNo() { return State().receiveCpuNo; }
void SetReceiveRawFile(const std::string& path) { State().receiveRawFile = path; }
std::string GetReceiveRawFile() { return State().receiveRawFile; }
void SetReceiveID(const std::string& id) { State().receiveId = id; }
std::string GetReceiveID() { return State().receiveId; }
void SetReceiveKind(std::int16_t kind) { State().receiveKind = kind; }

void SetSortOrder(std::int16_t order) { State().sortOrder = order; }
std::int16_t GetSortOrder() { return State().sortOrder; }

// Both ends are stored together and as given; neither their form nor their order is checked here.
void SetChartPeriod(const std::string& from, const std::string& to) {
  State().chartFrom = from;
  State().chartTo = to;
}
void GetChartPeriod(std::string& from, std::string& to) {
  from = State().chartFrom;
  to = State().chartTo;
}

// ID and name are set in one call so that the two getters describe the same group. The name is not
// looked up from the ID, so the caller has to pass a matching pair.
void SetCurrentGroup(const std::string& id, const std::string& name) {
  State().groupId = id;
  State().groupName = name;
}
std::string GetCurrentGroupID() { return State().groupId; }
std::string GetCurrentGroupName() { return State().groupName; }

// The same pairing as for the group. SaveLastSelection later writes the ID, not the name, to
// config.cnf.
void SetCurrentUser(const std::string& id, const std::string& name) {
  State().userId = id;
  State().userName = name;
}
std::string GetCurrentUserID() { return State().userId; }
std::string GetCurrentUserName() { return State().userName; }

void SetCallerForm(const std::string& caller) { State().callerForm = caller; }
std::string GetCallerForm() { return State().callerForm; }

void SetLanguage(const std::string& lang) { State().language = lang; }
std::string GetLanguage() { return State().language; }
void SetRememberedPrinterName(const std::string& name) { State().rememberedPrinterName = name; }
std::string GetRememberedPrinterName() { return State().rememberedPrinterName; }

void SetScreenSizeClass(const std::string& cls) { State().screenSizeClass = cls; }
std::string GetScreenSizeClass() { return State().screenSizeClass; }

// Assigns into the existing object instead of replacing it, so references obtained from State()
// stay valid and see the start-up values.
void ResetSharedStateForTests() { State() = SharedState{}; }

namespace {
// The constant exists for its initialiser, which registers the reset while static objects are
// being set up; maybe_unused keeps the compiler quiet about a value nobody reads.
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset(ResetSharedStateForTests);
}  // namespace
