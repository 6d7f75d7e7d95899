#pragma once
// The installed tree's temporary folder "..\temp\", emptied at every start.

// Deletes every file directly inside the folder "temp" beside the program's
// folder (the current folder). Nothing happens when that folder is missing
// or is a link to somewhere else; links inside are removed, never followed;
// sub-folders are left alone. A file that cannot be deleted is traced and
// start-up goes on.
void EmptyTempFolder();
