#pragma once
// Identifier counters in ID_TABLE.
#include "db/DBRecords.h"

// One counter step for record.KEY on the shared connection: takes the next
// number, writes it back and puts it into record.CRNTNO. Engine locks are
// waited for and retried (at most 5 waits); on giving up the standard text
// of the error is shown once and false returned, CRNTNO untouched.
bool NextIdCounter(IdRecord& record);
