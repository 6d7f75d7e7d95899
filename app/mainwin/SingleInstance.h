#pragma once
// One running program per installation: a lock on a file beside
// config.cnf, held until the process ends (the system drops it then, also
// when the program ends at once).
#include <string>

// True when this process holds the lock (now or already); false when
// another process holds it. A lock file that cannot be made counts as held
// by nobody: start-up goes on, traced.
bool AcquireSingleInstance();
// The lock file of the installation whose config.cnf was located.
std::string SingleInstanceLockPath();
// Gives the lock up (tests only).
void ReleaseSingleInstanceForTests();
