#pragma once
// The start-up check: can the configured database be opened and read?
#include <string>

#include "core/VbTypes.h"

// The text shown when the database opens but cannot be read.
extern const char* const kDamagedDatabaseText;

// -1 usable; 0 not usable, with `message` empty when opening failed (the
// "ConnectDB : " box was shown) or the damaged-database text otherwise.
// The connection is closed again afterwards.
Flag CheckDB(std::string& message);
// -1 when the USER table can be read on the open connection, 0 otherwise
// (silently).
Flag CheckUserTable();
