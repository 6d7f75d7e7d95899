/*
 * Turns a group's stored users into list items and sorts such items by identifier or display name.
 * Reading and sorting are separate steps: the items arrive in the order read until the sort is
 * called on them.
 */
#include "mainwin/UserListModel.h"

#include <QCollator>
#include <QString>
#include <algorithm>

#include "db/QVCommon_Records.h"

bool IsSortOrder(std::int16_t order) { return order >= kSortRegistAscend && order <= kSortNameDescend; }

std::vector<UserListItem> ReadUserListItems(const std::string& groupId) {
  std::vector<UserListItem> items;
  std::vector<UserInfo> users;
  const std::int16_t count = GetUserInfoFromGroupId(groupId, users);
  // Bounded by the reported count and by the filled list, so a negative count gives no items.
  for (std::int16_t i = 0; i < count && i < static_cast<std::int16_t>(users.size()); ++i) {
    const UserInfo& u = users[i];
    items.push_back({u.DISP_NAME, u.ICONINDEX, u.USER_ID, u.FIRST_NAME, u.MIDDLE_NAME, u.LAST_NAME, u.NICK_NAME,
                     u.COMMENT});
  }
  return items;
}

void SortUserListItems(std::vector<UserListItem>& items, std::int16_t order) {
  if (!IsSortOrder(order)) return;
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  const bool byName = order == kSortNameAscend || order == kSortNameDescend;
  const bool descending = order == kSortRegistDescend || order == kSortNameDescend;
  std::stable_sort(items.begin(), items.end(), [&](const UserListItem& a, const UserListItem& b) {
    const std::string& ka = byName ? a.text : a.userId;
    const std::string& kb = byName ? b.text : b.userId;
    const int c = collator.compare(QString::fromStdString(ka), QString::fromStdString(kb));
    // Descending swaps the test instead of reversing the result, so users with equal keys keep
    // their order both ways.
    return descending ? c > 0 : c < 0;
  });
}
