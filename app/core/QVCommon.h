#pragma once
// Program-wide shared state: each value reached only through its own get and
// set operations. Setters store a copy as given; getters return a copy.
#include <cstdint>
#include <string>

#include "core/VbTypes.h"
#include "core/UserInfo.h"

void SetScreenState(const std::string& state);
std::string GetScreenState();
Flag IsScreenUserSelect();
Flag IsScreenJob();
Flag IsScreenJobSelect();
void SetListState(const std::string& state);
std::string GetListState();
void SetInitFlag(Flag f);
Flag GetInitFlag();
void SetStartupUserID(const std::string& id);
std::string GetStartupUserID();
void SetDeviceConnected(Flag f);
Flag GetDeviceConnected();
void SetDialogOpen(Flag f);
Flag GetDialogOpen();
Flag IsNoDialogOpen();
void SetUserEditing(Flag f);
Flag GetUserEditing();
void ClearUserListBusy();
std::int16_t GetUserListBusy();
Flag IsUserListBusy();
void SetConfigPath(const std::string& path);
std::string GetConfigPath();
void SetResourceIniPath(const std::string& path);
std::string GetResourceIniPath();
void SetDXMetsIniPath(const std::string& path);
void SetAutoReceiving(Flag f);
Flag GetAutoReceiving();
void SetDeviceUserInfo(const UserInfo& info);
void GetDeviceUserInfo(UserInfo& info);
void SetReceiveUserID(const std::string& id);
std::string GetReceiveUserID();
void SetReceiveCPUNo(const std::string& cpu);
std::string GetReceiveCPUNo();
void SetReceiveRawFile(const std::string& path);
std::string GetReceiveRawFile();
void SetReceiveID(const std::string& id);
std::string GetReceiveID();
void SetReceiveKind(std::int16_t kind);
void SetSortOrder(std::int16_t order);
std::int16_t GetSortOrder();
void SetChartPeriod(const std::string& from, const std::string& to);
void GetChartPeriod(std::string& from, std::string& to);
// The group every user of this program belongs to.
inline constexpr char kDefaultGroupId[] = "G000000001";
void SetCurrentGroup(const std::string& id, const std::string& name);
std::string GetCurrentGroupID();
std::string GetCurrentGroupName();
void SetCurrentUser(const std::string& id, const std::string& name);
std::string GetCurrentUserID();
std::string GetCurrentUserName();
// The caller form while the new-device question has opened the registration.
inline constexpr char kCallerFormNewCpu[] = "FORM_NEWCPU";
void SetCallerForm(const std::string& caller);
std::string GetCallerForm();
void SetLanguage(const std::string& lang);
std::string GetLanguage();
// The printer chosen last in the printer choice of this run ("" at start).
void SetRememberedPrinterName(const std::string& name);
std::string GetRememberedPrinterName();
void SetScreenSizeClass(const std::string& cls);
std::string GetScreenSizeClass();

// Puts every value back to its start-up state (tests only).
void ResetSharedStateForTests();
