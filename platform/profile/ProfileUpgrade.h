#pragma once
// Settings files upgraded key by key when a new version of the program is
// installed. Three versions of a file meet: the user's, the one shipped with
// the installed version (the user's starting point) and the newly shipped
// one. A key whose shipped value did not change keeps the user's value. A
// key whose shipped value changed follows it unless the user changed the
// key; a value the program wrote itself (recorded beside the file, see
// ProgramWrittenRecord) does not count as the user's change.
#include <string>
#include <vector>

namespace platform {

// The file beside a settings file that records each key the program wrote
// into it, with the value it wrote.
std::string ProgramWrittenRecord(const std::string& settingsFile);

// Records one value the program wrote into a settings file.
void RecordProgramWrite(const std::string& settingsFile, const std::string& section, const std::string& key,
                        const std::string& value);

struct ProfileUpgrade {
  bool written = true;            // false when `out` could not be written
  std::vector<std::string> kept;  // "[SECTION] KEY" of each user's value kept over a new shipped one
};

// Writes into `out` (which may be `mine` itself) the user's file `mine`
// upgraded from `previousShipped` (may be missing: then every value of the
// user that differs from the new one counts as the user's) to `newShipped`.
// Keys new in the shipped file are added; keys it dropped stay as they are.
ProfileUpgrade UpgradeProfile(const std::string& mine, const std::string& previousShipped,
                              const std::string& newShipped, const std::string& out);

}  // namespace platform
