/*
 * Merges a newly shipped settings file into the user's copy, one key at a time. The user's, the
 * previously shipped and the program-written values are loaded into maps keyed by Id before
 * anything is written, so the decisions stay the same when the output is the user's own file. Each
 * newly shipped entry is then skipped, written to the output or reported as kept.
 */
#include "profile/ProfileUpgrade.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

#include "fs/NativePath.h"
#include "profile/ProfileFile.h"

namespace platform {

namespace {

std::string Id(const ProfileEntry& e) {
  std::string id = e.section + '\n' + e.key;
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

// The values of a file by section and key (letter case set aside).
std::map<std::string, std::string> Values(const std::string& file) {
  std::map<std::string, std::string> values;
  for (const auto& e : ProfileEntries(file)) values.emplace(Id(e), e.value);
  return values;
}

std::optional<std::string> Find(const std::map<std::string, std::string>& values, const std::string& id) {
  const auto it = values.find(id);
  return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace

std::string ProgramWrittenRecord(const std::string& settingsFile) { return settingsFile + ".program-written"; }

void RecordProgramWrite(const std::string& settingsFile, const std::string& section, const std::string& key,
                        const std::string& value) {
  ProfileWriteString(ProgramWrittenRecord(settingsFile), section, key, value);
}

ProfileUpgrade UpgradeProfile(const std::string& mine, const std::string& previousShipped,
                              const std::string& newShipped, const std::string& out) {
  ProfileUpgrade result;
  std::error_code ec;
  const bool previousKnown = std::filesystem::is_regular_file(NativePath(previousShipped), ec);
  const auto user = Values(mine);
  const auto previous = Values(previousShipped);
  // Without a record file this map is empty, and no value counts as the program's.
  const auto byProgram = Values(ProgramWrittenRecord(mine));
  if (NativePath(out) != NativePath(mine)) {
    // The copy comes first because the writes below change single keys; the rest of the user's
    // file must already be there.
    std::filesystem::copy_file(NativePath(mine), NativePath(out), std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (ec) {
      result.written = false;
      return result;
    }
  }
  for (const auto& shipped : ProfileEntries(newShipped)) {
    const std::string id = Id(shipped);
    const auto before = Find(previous, id);
    if (previousKnown && before == shipped.value) continue;  // the shipped value stayed: the user's stays
    const auto current = Find(user, id);
    if (current == shipped.value) continue;
    // With 10 shipped before and 20 now, a user's 10 becomes 20, while a 15 is kept unless the
    // record also says 15. A value edited after the program wrote it no longer matches the record.
    const bool userLeftIt = current ? (previousKnown && before == current) || Find(byProgram, id) == current
                                    : !(previousKnown && before);  // missing: new, or taken out by the user
    if (!userLeftIt) {
      result.kept.push_back("[" + shipped.section + "] " + shipped.key);
      continue;
    }
    if (ProfileWriteString(out, shipped.section, shipped.key, shipped.value) == 0) result.written = false;
  }
  return result;
}

}  // namespace platform
