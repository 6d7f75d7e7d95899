#pragma once
#include <string>
#include <vector>

namespace platform {

// INI profile files with the semantics the program was written against:
//  - section and key names match without regard to letter case;
//  - a value is trimmed of surrounding blanks, and one pair of matching
//    surrounding quotes (" or ') is stripped;
//  - a text read goes into a buffer of `bufferChars` characters, so at most
//    bufferChars-1 characters come back, cut on a character boundary;
//  - nothing is cached: every read opens the file, every write rewrites it
//    at once, creating the file, the section or the key as needed and
//    leaving the rest of the file untouched.
// Paths may use backslashes; they are made native at this boundary.

// Missing file, section or key gives `defaultValue` (itself cut to the buffer).
std::string ProfileGetString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& defaultValue,
                             int bufferChars = 256);

// The value's leading whole number (optional sign, then digits); a value that
// does not start with a number gives 0; a missing key gives `defaultValue`.
long ProfileGetInt(const std::string& file, const std::string& section, const std::string& key,
                   long defaultValue);

// Returns non-zero on success, 0 on failure (as the profile API does).
int ProfileWriteString(const std::string& file, const std::string& section, const std::string& key,
                       const std::string& value);

// True when the key exists in the section (used where "missing" and "empty"
// must be told apart).
bool ProfileHasKey(const std::string& file, const std::string& section, const std::string& key);

// One key of a file with its value as a read gives it (uncut).
struct ProfileEntry {
  std::string section;
  std::string key;
  std::string value;
};
// Every key of the file in file order, as a read finds it: a key written
// twice in a section counts once, with its first value. Empty for a missing
// file.
std::vector<ProfileEntry> ProfileEntries(const std::string& file);

// Cuts a UTF-8 text to at most `maxChars` characters.
std::string CutToChars(const std::string& text, std::size_t maxChars);

}  // namespace platform
