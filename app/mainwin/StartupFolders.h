#pragma once
// The folders of the installed tree the program writes into while it runs:
// the database's folder, the temporary folder and the log folder. They are
// checked before anything else at start-up, so that a read-only
// installation stops at once with a message naming the folder, rather than
// failing later (a chart, the compaction at the quit) without a reason.
#include <optional>
#include <string>
#include <vector>

// The folders, as the settings name them, relative to the program's folder.
const std::vector<std::string>& ProgramWriteFolders();

// The first of them that is missing or cannot be written, shown as a full
// path; nothing when all can be written.
std::optional<std::string> FirstUnwritableFolder();

// The start-up step: true when every folder can be written; otherwise the
// message "ZTOP-C-0003" with the folder is shown, the program is ended and
// the result is false.
bool CheckWritableFolders();
