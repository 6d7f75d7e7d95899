#pragma once
// The main window's load: the program's whole start-up, in its order.
// Any failed check ends the program at once through the end seam
// (platform::EndProgram); the load then returns false and no unload step
// may run.
#include <string>

#include "mainwin/TerminalView.h"

// The database file assumed for the free-space check while DB_NAME is empty.
constexpr const char* kStartupDatabasePath = "..\\data\\mdb\\ZOLT.mdb";
constexpr int kRequiredFreeGiB = 8;
constexpr const char* kDamagedDatabaseHelp = "../help/ERROR_DB.pdf";
constexpr int kHelpOpenAttempts = 10;
constexpr const char* kPreviousDatabasePath = "C:\\\\Program Files\\\\halvorin\\\\Quorvel03\\\\Solen\\\\data\\\\mdb\\\\ZOLT.mdb";
constexpr int kDefaultPollingIntervalMs = 1000;

bool TerminalLoad(TerminalView& view, TerminalState& state);

// Steps of the load, each usable on its own.
// Free space on the database's drive and the database check; false when
// the program was ended.
bool CheckStartupDatabase();
// The migration of the previous version's database, run at most once.
void ShiftOldDatabase();
// POLLING_INTERVAL as milliseconds; an empty, non-numeric or non-positive
// value gives the default, traced.
int PollingIntervalMs(const std::string& text);
// SORT_ORDER as 0 to 3; anything else gives 0, traced.
std::int16_t SortOrderOf(const std::string& text);
// The fixed text shown when the drive has too little free space.
std::string LowDiskSpaceText(const std::string& drive);
