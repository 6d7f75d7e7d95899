#pragma once
// Identifier counters in ID_TABLE.
#include "db/DBError.h"
#include "db/DBRecords.h"

// One counter step for record.KEY on the shared connection: takes the next
// number, writes it back and puts it into record.CRNTNO. Engine locks are
// waited for and retried (at most 5 waits); on giving up the failure is
// reported once without a trace line (ReportDbFailure) and its status
// given, CRNTNO untouched.
DbStatus NextIdCounter(IdRecord& record);
