#pragma once
// The user list's items and their order: one item per user of a group, with
// the display name as its text and the identifier and names as sub-items,
// sorted by the shared sort order.
#include <cstdint>
#include <string>
#include <vector>

struct UserListItem {
  std::string text;  // display name
  std::int16_t iconIndex = 0;
  std::string userId;  // sub-item 1
  std::string firstName, middleName, lastName, nickName, comment;  // sub-items 2 to 6
};

// Sort orders (SYSTEM/SORT_ORDER) and what each sorts by.
constexpr std::int16_t kSortRegistAscend = 0;   // user identifier, ascending
constexpr std::int16_t kSortRegistDescend = 1;  // user identifier, descending
constexpr std::int16_t kSortNameAscend = 2;     // display name, ascending
constexpr std::int16_t kSortNameDescend = 3;    // display name, descending
bool IsSortOrder(std::int16_t order);

// The group's users as items, in the order read; empty when the group has
// none or cannot be read.
std::vector<UserListItem> ReadUserListItems(const std::string& groupId);

// Sorts in place by the order (case-insensitive, locale-aware text
// comparison; equal keys keep their order). An order outside 0 to 3 leaves
// the items as they are.
void SortUserListItems(std::vector<UserListItem>& items, std::int16_t order);
