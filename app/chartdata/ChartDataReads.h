#pragma once
// The user, group and saved-plan rows that the chart files need, read here
// until the database layer's own user, group and general-data operations are
// in place; each keeps to the layer's error convention under the name of the
// operation it stands for.
#include <string>
#include <utility>
#include <vector>

#include "core/VbTypes.h"
#include "db/DBRecords.h"
#include "db/UserInfo.h"

namespace chartreads {

// The USER row of a user; False when there is none or the read failed.
Flag ReadUserRow(const std::string& userId, UserRecord& row);
// The same row as the program's trimmed UserInfo.
Flag ReadUserInfo(const std::string& userId, UserInfo& info);
// GROUP_NAME of a group; False when there is none or the read failed.
Flag ReadGroupName(const std::string& groupId, std::string& name);
// (SUB_ITEM, VALUE) of a user's GENERAL_DATA rows of one item, trimmed, in
// the order YEAR, MONTH, DAY, ITEM, SUB_ITEM; empty when none or on failure.
std::vector<std::pair<std::string, std::string>> ReadGeneralData(const std::string& item, const std::string& userId);

}  // namespace chartreads
