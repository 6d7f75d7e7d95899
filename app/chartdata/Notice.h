#pragma once
// What a chart or plan step leaves for its window to tell the user: the
// step returns it, and the window decides when it is shown (ShowNotice,
// through the installed failure reporter).
#include <string>
#include <utility>
#include <vector>

struct Notice {
  std::string key;          // a message of the resource ("" for a description box)
  std::string extra;        // the text the message adds after its own
  std::string description;  // with no key: the whole text of an error box

  static Notice Message(std::string key, std::string extra = "") { return {std::move(key), std::move(extra), ""}; }
  static Notice Failure(std::string description) { return {"", "", std::move(description)}; }
  bool operator==(const Notice&) const = default;
};
using Notices = std::vector<Notice>;

// A message by its key, or an error box with the description, told to the
// installed failure reporter.
void ShowNotice(const Notice& notice);
// Each in order.
void ShowNotices(const Notices& notices);
