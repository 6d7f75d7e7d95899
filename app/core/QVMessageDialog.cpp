// The message resource ZOLT.res and the message and question boxes built
// from its records. Every box goes through the platform's message-box seam.
#include "core/QVMessageDialog.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "core/ResourceFieldReader.h"
#include "core/TraceLog.h"
#include "core/UtilCommon.h"
#include "fs/NativePath.h"
#include "seams/MessageBoxes.h"
#include "seams/StateReset.h"

namespace {

constexpr const char* kResourceFile = "ZOLT.res";
// The first text of this record is the title of every box that ShowTitled shows.
constexpr const char* kTitleKey = "TITL-I-0001";
constexpr const char* kProgramTitle = "Vantrel";
constexpr const char* kCrLf = "\r\n";

struct MessageRecord {
  std::int16_t type = 0;
  std::string text1;
  std::string text2;
  std::string key;
};

// keys[i] and records[i] describe the same entry; Find relies on that when it uses the key's index
// for the record.
struct MessageTables {
  std::vector<std::string> keys;
  std::vector<MessageRecord> records;
};

MessageTables& Tables() {
  static MessageTables tables;
  return tables;
}

// The record's type: a whole number; anything else counts as no known type.
std::int16_t ParseType(const std::string& field) {
  if (field.empty()) return -1;
  std::size_t i = field[0] == '-' || field[0] == '+' ? 1 : 0;
  // A sign without digits is not a number.
  if (i == field.size()) return -1;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return -1;
    // Stops growing once it reaches 10000, so a long row of digits cannot overflow the int, while
    // the loop still checks the remaining characters.
    if (value < 10000) value = value * 10 + (field[i] - '0');
  }
  return static_cast<std::int16_t>(field[0] == '-' ? -value : value);
}

// The pointer leads into the current table and is valid only until the resource is loaded again or
// reset, so it must not be kept.
const MessageRecord* Find(const std::string& key) {
  const std::int32_t i = FindMessageKey(key);
  return i < 0 ? nullptr : &Tables().records[static_cast<std::size_t>(i)];
}

platform::BoxIcon IconOf(std::int16_t type) {
  switch (type) {
    case 0: return platform::BoxIcon::Information;
    case 1: return platform::BoxIcon::Warning;
    case 2: return platform::BoxIcon::Error;
    default: return platform::BoxIcon::None;
  }
}

// The same range as the cases of IconOf; QuestionDialog offers Yes and No only for these types.
bool IsKnownType(std::int16_t type) { return type >= 0 && type <= 2; }

// Uses the fixed program title instead of the title record, so it works even when no resource is
// loaded.
int ShowFallback(const std::string& text, platform::BoxIcon icon) {
  platform::BoxRequest box;
  box.title = kProgramTitle;
  box.text = text;
  box.icon = icon;
  return platform::GetMessageBoxes().Show(box);
}

void ShowMissingKey(const std::string& key) {
  ShowFallback("*** Resouce Not Exist *** (" + key + ")", platform::BoxIcon::Error);
}

// Empty parts add no line break: texts "A" and "B" without extra give "A", a break, "B".
std::string Lines(const MessageRecord& r, const std::string& extra) {
  std::string text = r.text1;
  if (!r.text2.empty()) text += kCrLf + r.text2;
  if (!extra.empty()) text += kCrLf + extra;
  return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the searched text
  // cannot loop forever. The searched text must not be empty, since that would match at every
  // position.
  for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
    text.replace(p, from.size(), to);
  return text;
}

// Warnings and errors shown in a box also go to the trace log, on one line.
void TraceShown(const char* procedure, std::int16_t type, const std::string& text) {
  if (type == 1 || type == 2) WriteTraceLog(type == 1 ? "1" : "2", procedure, ReplaceAll(text, kCrLf, "_"));
}

// Shows a box under the title record; 0 (and the fallback box) without it.
int ShowTitled(platform::BoxRequest box) {
  const MessageRecord* title = Find(kTitleKey);
  if (!title) {
    ShowFallback(std::string("*** Resouce Not Exist *** ") + kTitleKey, platform::BoxIcon::Error);
    return 0;
  }
  box.title = title->text1;
  return platform::GetMessageBoxes().Show(box);
}

}  // namespace

// The quiet variant: a missing file is passed over without a box, and the tables stay as they
// were.
void LoadMessageResourceIfPresent() {
  if (IsFileExist(kResourceFile) != kFalse) LoadMessageResource();
}

Flag LoadMessageResource() {
  if (IsFileExist(kResourceFile) == kFalse) {
    ShowFallback(std::string("resource file[") + kResourceFile + "] not found.", platform::BoxIcon::None);
    return kFalse;
  }
  std::ifstream in(platform::NativePath(kResourceFile), std::ios::binary);
  // A file that exists but cannot be opened gives kFalse without a box.
  if (!in) return kFalse;
  std::stringstream ss;
  ss << in.rdbuf();

  MessageTables tables;
  ResourceFieldReader reader(ss.str());
  while (!reader.AtEnd()) {
    const std::size_t at = reader.Position();
    std::string key = reader.ReadField();
    if (!key.empty() && key[0] == ';') {
      // The key read may have gone past part of the comment, so the reader returns to where the
      // field began before skipping the line.
      reader.Seek(at);
      reader.SkipLine();  // a comment: the rest of its line goes
      continue;
    }
    // Only the empty field is dropped; the next field is tried as a key again.
    if (key.empty()) continue;
    MessageRecord r;
    // Each read moves the reader on, so these three must stay in the file's order: type, first
    // text, second text.
    r.type = ParseType(reader.ReadField());
    r.text1 = reader.ReadField();
    r.text2 = reader.ReadField();
    r.key = key;
    tables.keys.push_back(key);
    tables.records.push_back(std::move(r));
  }
  // The old table is replaced only now, after the whole file has been read.
  Tables() = std::move(tables);
  return kTrue;
}

std::int32_t FindMessageKey(const std::string& key) {
  const auto& keys = Tables().keys;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return static_cast<std::int32_t>(i);  // the first occurrence wins
  }
  return -1;
}

// With templateFlag set, extraText is the frame and the record's texts fill its two marks;
// otherwise extraText is a further line below them. A missing key shows an error box naming it,
// and nothing is traced.
void MessageDialog(const std::string& key, const std::string& extraText, Flag templateFlag) {
  const MessageRecord* r = Find(key);
  if (!r) {
    ShowMissingKey(key);
    return;
  }
  platform::BoxRequest box;
  box.key = key;
  box.icon = IconOf(r->type);
  box.buttons = platform::BoxButtons::Ok;
  // The inner call fills __MESSAGE1__ first, so a __MESSAGE2__ inside the record's first text is
  // filled as well.
  box.text = templateFlag != kFalse
                 ? ReplaceAll(ReplaceAll(extraText, "__MESSAGE1__", r->text1), "__MESSAGE2__", r->text2)
                 : Lines(*r, extraText);
  // Traced before the box is shown, so the log has the line even while the box waits or when the
  // title record is missing.
  TraceShown("MessageDialog", r->type, box.text);
  ShowTitled(box);
}

// Gives the box's answer, or 0 when the question's record or the title record is missing, so
// callers must not take 0 for an answer given by the user.
std::int32_t QuestionDialog(const std::string& key, const std::string& extraText, Flag noDefault) {
  const MessageRecord* r = Find(key);
  if (!r) {
    ShowMissingKey(key);
    return 0;
  }
  platform::BoxRequest box;
  box.key = key;
  box.icon = IconOf(r->type);
  // A record of unknown type gets a plain OK box, and No can be the default only where there is a
  // No button.
  box.buttons = IsKnownType(r->type) ? platform::BoxButtons::YesNo : platform::BoxButtons::Ok;
  box.defaultNo = box.buttons == platform::BoxButtons::YesNo && noDefault != kFalse;
  box.text = Lines(*r, extraText);
  TraceShown("QuestionDialog", r->type, box.text);
  return ShowTitled(box);
}

namespace {

// With name set to "a.txt", "Open __name__?" becomes "Open a.txt?". A slot whose name is not among
// the values stays in the text.
std::string FillSlots(const std::string& from, const MessageValues& values) {
  // One pass over the record's text: a value that holds "__name__" (a file
  // name may) stays as it is.
  std::string text;
  std::size_t at = 0;
  while (at < from.size()) {
    bool filled = false;
    for (const auto& [name, value] : values) {
      const std::string slot = "__" + name + "__";
      // The comparison is made at the current position only; near the end the shorter rest simply
      // does not match. If a name occurs twice, the first value is used.
      if (from.compare(at, slot.size(), slot) == 0) {
        text += value;
        at += slot.size();
        filled = true;
        break;
      }
    }
    if (!filled) text += from[at++];
  }
  return text;
}

}  // namespace

std::string MessageText(const std::string& key, const MessageValues& values) {
  const MessageRecord* r = Find(key);
  if (!r) {
    // Without a record the key and the values are joined by blanks, such as "KEY a b", so the
    // details still reach the reader; no box is shown.
    std::string text = key;
    for (const auto& [name, value] : values) text += " " + value;
    return text;
  }
  return FillSlots(r->text1, values);
}

std::string MessageBoxTextOr(const std::string& key, const std::string& fixed, const MessageValues& values) {
  const MessageRecord* r = Find(key);
  // The fixed text is returned as it is, without filling slots.
  if (!r) return fixed;
  // Uses both texts of the record, whereas MessageText uses the first alone.
  return FillSlots(Lines(*r, ""), values);
}

void ResetMessageResourceForTests() { Tables() = MessageTables{}; }

namespace {
// Registers the reset during static initialisation, so the tables can be emptied together with the
// other registered state.
[[maybe_unused]] const bool kStateResetRegistered = platform::RegisterStateReset(ResetMessageResourceForTests);
}  // namespace
